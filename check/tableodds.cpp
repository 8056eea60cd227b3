#include "tableodds.h"

#include "detailreach.h"
#include "headerindex.h"
#include "rolldistribution.h"
#include "sectionreader.h"
#include "street/dice.h"
#include "street/sections.h"
#include "tablereach.h"

#include <numeric>
#include <set>

namespace street::check {

namespace {

// The odds lines of one section; false when it cannot be worked out.
bool AppendSectionOdds(std::string &text, const CheckedSection &section, int items)
{
    text += section.header;
    if (section.failure) {
        text += "\nerror: " + section.failure->description() + "\n";
        return false;
    }
    text += " " + section.dice + "\n";
    DiceExpression dice;
    try {
        dice = ParseDiceExpression(section.dice);
    } catch (const Failure &failure) {
        text += "error: " + failure.description() + "\n";
        return false;
    }
    const RollDistribution rolls(dice);
    const std::size_t fileRows = section.rows.size();
    const TableReach reach = ReachOf(section.table, fileRows, rolls);
    for (std::size_t index = 0; index < fileRows; ++index) {
        const TableRow &row = section.table[index];
        text += std::to_string(row.Low) + "\t" + std::to_string(row.High);
        for (int column = 0; column < items - 2; ++column)
            text += "\t" + row.Text[static_cast<std::size_t>(column)];
        text += "\t" + FormatPercent(reach.rowChances[index]) + "\n";
    }
    const double blank =
        std::accumulate(reach.rowChances.begin() + static_cast<std::ptrdiff_t>(fileRows),
                        reach.rowChances.end(), 0.0);
    text += "blank row\t" + FormatPercent(blank) + "\n";
    text += "no row\t" + FormatPercent(reach.noRowChance) + "\n";
    if (rolls.overflowChance() > 0.0)
        text += "overflow\t" + FormatPercent(rolls.overflowChance()) + "\n";
    return true;
}

void AddSection(OddsReport &report, const CheckedSection &section, int items)
{
    if (!report.text.empty())
        report.text += "\n";
    if (!AppendSectionOdds(report.text, section, items))
        report.complete = false;
}

// The sections that details draw from, after those that generation reads; a section both read is
// listed once.
void AddDetailSections(OddsReport &report, const std::string &path, std::set<std::string> &done)
{
    std::vector<DetailLine> lines;
    try {
        lines = ReadDetailLines(path);
    } catch (const Failure &failure) {
        if (failure.kind() == FailureKind::Platform)
            throw;
        if (!report.text.empty())
            report.text += "\n";
        report.text += kDetailsHeader + "\nerror: " + failure.description() + "\n";
        report.complete = false;
        return;
    }
    const DetailSections reached = ReadDetailSections(path, lines);
    for (const std::string &header : reached.order) {
        if (done.insert(header).second)
            AddSection(report, *reached.find(header), ItemsOf(header));
    }
}

} // namespace

OddsReport TableOdds(const std::string &path)
{
    const HeaderIndex index = IndexHeaders(path);
    OddsReport report;
    std::set<std::string> done; // only the first section of a header is ever read
    for (const HeaderLine &header : index.headers) {
        if (!IsTableHeader(header.text) || !done.insert(header.text).second)
            continue;
        const int items = ItemsOf(header.text);
        const std::optional<CheckedSection> section = ReadCheckedSection(path, header.text, items);
        if (section)
            AddSection(report, *section, items);
    }
    AddDetailSections(report, path, done);
    return report;
}

} // namespace street::check
