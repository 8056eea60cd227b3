/*
 * Wraps the data file's text so that detail draws can read its "[Details]" lines and table
 * sections, and turns each Failure they meet into a report shown through show(). show() keeps the
 * set of reports already shown and drops repeats. A failure met while constructing is only stored,
 * and draws or showReadFailure report it later. drawRow sends the reports of a table lookup
 * through ReportOnce, so they pass the same once-only filter. reachableRows keeps its answer for
 * each header, and tableNamesLabel walks the tables named inside row texts without reading any
 * table twice.
 */
#include "detailtables.h"

#include "detailforms.h"
#include "detailrowfit.h"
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
    // Every report of the lookup goes through DetailTables::show, so a fault met for many
    // buildings reaches the real reporter only the first time.
    void showErrorReport(const std::string &text) override { m_tables.show(text, m_reports); }

private:
    DetailTables &m_tables;
    ErrorReporter &m_reports;
};

// lines() returns this when there is no text, so it can still hand back a reference.
const std::vector<DetailLine> kNoLines;

} // namespace

DetailTables::DetailTables(const std::string &path) : m_path(path)
{
    try {
        m_text = ReadDataText(path);
    } catch (const Failure &failure) {
        m_readFailure = ErrorReport(failure.description());
        // m_text stays null, and every other method tests it before reading sections.
        return;
    }
    // A text that was read whole may still hold "[Details]" lines that failed to parse. That
    // failure is kept and reported the same way.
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
    return drawRow(header, random, reports, {}).text;
}

SectionDraw DetailTables::drawRow(const std::string &header, RandomGenerator &random,
                                  ErrorReporter &reports,
                                  const std::function<bool(std::size_t row)> &passOver)
{
    // An unreadable file gives "" for every draw, and the reason is reported only once, through
    // show.
    if (!m_text) {
        showReadFailure(reports);
        return {};
    }
    ReportOnce once(*this, reports);
    try {
        return DrawRowFromSection(m_text->section(header, ItemsOf(header)), m_path, 0, random, once,
                                  passOver);
    } catch (const Failure &failure) {
        // Failures of the section itself are reported here. Those of the lookup have already gone
        // through `once`.
        show(ErrorReport(failure.description()), reports);
        return {};
    }
}

const std::vector<bool> &DetailTables::reachableRows(const std::string &header)
{
    const auto kept = m_reachable.find(header);
    if (kept != m_reachable.end())
        return kept->second;
    std::vector<bool> reachable;
    const SectionRead *section = m_text ? m_text->find(header) : nullptr;
    if (section != nullptr && !section->failure) {
        try {
            reachable = ReachableRows(section->dice, section->table);
        } catch (const Failure &) {
            // Dice that cannot be read fail the draw itself, which reports them.
        }
    }
    // An empty vector is stored too, so an unreadable section is not tried again. std::map nodes
    // do not move, so the returned reference stays valid as later headers are added.
    return m_reachable.emplace(header, std::move(reachable)).first->second;
}

std::optional<std::size_t> DetailTables::rowOfText(const std::string &header, std::string_view text)
{
    const SectionRead *section = m_text ? m_text->find(header) : nullptr;
    if (section == nullptr || section->failure)
        return std::nullopt;
    return RowOfDetailText(section->table, text);
}

bool DetailTables::tableNamesLabel(const std::string &header, std::string_view label)
{
    // The walk is depth-first over the tables named by Table forms. `seen` starts with the header,
    // so a table naming itself, or a cycle, is read once: if A names B and B names A, B is pushed
    // once and the walk ends.
    std::set<std::string> seen{header};
    std::vector<std::string> unread{header};
    // With no text the loop never runs and the answer is false.
    while (!unread.empty() && m_text) {
        const SectionRead *section = m_text->find(unread.back());
        unread.pop_back();
        if (section == nullptr || section->failure)
            continue;
        for (const TableRow &row : section->table) {
            for (const DetailForm &form : DetailForms(row.Text[0])) {
                if (form.kind == DetailFormKind::Label && form.name == label)
                    return true;
                if (form.kind == DetailFormKind::Table && seen.emplace(form.name).second)
                    unread.emplace_back(form.name);
            }
        }
    }
    return false;
}

void DetailTables::show(const std::string &report, ErrorReporter &reports)
{
    // set::insert tells whether the text is new, so an identical report coming from a different
    // section is dropped as well.
    if (m_shown.insert(report).second)
        reports.showErrorReport(report);
}

} // namespace street
