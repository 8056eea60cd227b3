#include "detailtables.h"

#include "failure.h"
#include "reports.h"
#include "sections.h"

namespace street {

namespace {

// Passes the reports of a lookup on through the tables, so that each is shown once.
class ReportOnce : public ErrorReporter {
public:
    ReportOnce(DetailTables &tables, ErrorReporter &reports) : m_tables(tables), m_reports(reports)
    {
    }
    void showErrorReport(const std::string &text) override { m_tables.show(text, m_reports); }

private:
    DetailTables &m_tables;
    ErrorReporter &m_reports;
};

} // namespace

DetailTables::DetailTables(std::string path) : m_path(std::move(path))
{
    try {
        m_lines = ReadDetailLines(m_path);
    } catch (const Failure &failure) {
        m_readFailure = ErrorReport(failure.description());
    }
}

DetailTables::DetailTables(std::string bytes, std::string path)
    : m_path(std::move(path)), m_bytes(std::move(bytes)), m_headers(IndexBracketLines(*m_bytes))
{
    try {
        if (const auto place = m_headers.find(kDetailsHeader); place != m_headers.end()) {
            DataFileReader file(std::string_view(*m_bytes).substr(place->second.next), m_path,
                                place->second.number);
            m_lines = ReadDetailLines(file);
        }
    } catch (const Failure &failure) {
        m_readFailure = ErrorReport(failure.description());
    }
}

void DetailTables::showReadFailure(ErrorReporter &reports)
{
    if (m_readFailure)
        show(*m_readFailure, reports);
}

std::string DetailTables::draw(const std::string &header, RandomGenerator &random,
                               ErrorReporter &reports)
{
    auto found = m_sections.find(header);
    if (found == m_sections.end()) {
        std::variant<ColumnSection, std::string> read;
        try {
            ColumnSection section = readSection(header);
            // Kept for the street: its texts in a block of their size, and the block they grew
            // in left for the next section to grow in, not fresh memory for each.
            section.texts.shrink_to_fit();
            read = std::move(section);
        } catch (const Failure &failure) {
            read = ErrorReport(failure.description());
        }
        found = m_sections.emplace(header, std::move(read)).first;
    }
    if (const auto *failed = std::get_if<std::string>(&found->second)) {
        show(*failed, reports);
        return {};
    }
    ReportOnce once(*this, reports);
    try {
        return DrawFromSection(std::get<ColumnSection>(found->second), header, m_path, random,
                               once);
    } catch (const Failure &failure) {
        show(ErrorReport(failure.description()), reports);
        return {};
    }
}

ColumnSection DetailTables::readSection(const std::string &header)
{
    if (!m_bytes) {
        m_bytes = DataFileReader::ReadAll(m_path);
        m_headers = IndexBracketLines(*m_bytes);
    }
    const std::string_view bytes = *m_bytes;
    if (const auto place = m_headers.find(header); place != m_headers.end()) {
        DataFileReader file(bytes.substr(place->second.next), m_path, place->second.number);
        return ReadColumnSection(file, header, ItemsOf(header), 0);
    }
    DataFileReader file(bytes, m_path);
    FindSection(file, header); // a header that is no "[" line: searched for as every header is
    return ReadColumnSection(file, header, ItemsOf(header), 0);
}

void DetailTables::show(const std::string &report, ErrorReporter &reports)
{
    if (m_shown.insert(report).second)
        reports.showErrorReport(report);
}

} // namespace street
