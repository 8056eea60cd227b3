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

const std::vector<DetailLine> kNoLines;

} // namespace

DetailTables::DetailTables(const std::string &path) : m_path(path)
{
    try {
        m_text = ReadDataText(path);
    } catch (const Failure &failure) {
        m_readFailure = ErrorReport(failure.description());
        return;
    }
    if (const auto &failure = m_text->detailLines().failure)
        m_readFailure = ErrorReport(failure->description());
}

DetailTables::DetailTables(std::shared_ptr<const DataText> text)
    : m_path(text->path()), m_text(std::move(text))
{
    if (const auto &failure = m_text->detailLines().failure)
        m_readFailure = ErrorReport(failure->description());
}

const std::vector<DetailLine> &DetailTables::lines() const
{
    return m_text ? m_text->detailLines().lines : kNoLines;
}

void DetailTables::showReadFailure(ErrorReporter &reports)
{
    if (m_readFailure)
        show(*m_readFailure, reports);
}

std::string DetailTables::draw(const std::string &header, RandomGenerator &random,
                               ErrorReporter &reports)
{
    if (!m_text) {
        showReadFailure(reports);
        return {};
    }
    ReportOnce once(*this, reports);
    try {
        return DrawFromSection(m_text->section(header, ItemsOf(header)), m_path, 0, random, once);
    } catch (const Failure &failure) {
        show(ErrorReport(failure.description()), reports);
        return {};
    }
}

void DetailTables::show(const std::string &report, ErrorReporter &reports)
{
    if (m_shown.insert(report).second)
        reports.showErrorReport(report);
}

} // namespace street
