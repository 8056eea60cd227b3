#include "tableodds.h"

#include "detailreach.h"
#include "headerindex.h"
#include "rolldistribution.h"
#include "street/datafilereader.h"
#include "street/datatext.h"
#include "street/detaillines.h"
#include "street/sections.h"
#include "tablereach.h"

#include <numeric>
#include <optional>
#include <set>

namespace street::check {

namespace {

SectionOdds OddsOfSection(const SectionRead &section, int items)
{
    SectionOdds odds{.header = section.header,
                     .headerLine = section.headerLine,
                     .lines = {section.diceLine, section.countLine, section.count, section.rows}};
    if (section.failure) {
        odds.error = section.failure->description();
        return odds;
    }
    odds.dice = section.dice;
    try {
        odds.expression = ParseDiceExpression(*odds.dice);
    } catch (const Failure &failure) {
        odds.error = failure.description();
        return odds;
    }
    const RollDistribution rolls(odds.expression);
    const std::size_t fileRows = section.rows.size();
    const TableReach reach = ReachOf(section.table, fileRows, rolls);
    for (std::size_t index = 0; index < fileRows; ++index) {
        const TableRow &row = section.table[index];
        odds.rows.push_back(
            {row.Low, row.High,
             std::vector<std::string>(row.Text.begin(), row.Text.begin() + items - 2),
             reach.rowChances[index], section.rows[index].first});
    }
    odds.blankRowChance =
        std::accumulate(reach.rowChances.begin() + static_cast<std::ptrdiff_t>(fileRows),
                        reach.rowChances.end(), 0.0);
    odds.noRowChance = reach.noRowChance;
    odds.overflowChance = rolls.overflowChance();
    return odds;
}

// The sections that details draw from, after those that generation reads; a section both read is
// listed once.
void AddDetailSections(std::vector<SectionOdds> &sections, const DataText &text,
                       std::set<std::string> &done)
{
    const DetailLinesRead &details = text.detailLines();
    if (details.headerLine == 0)
        return;
    if (details.failure) {
        sections.push_back({.header = kDetailsHeader,
                            .headerLine = details.headerLine,
                            .error = details.failure->description()});
        return;
    }
    const DetailSections reached = ReadDetailSections(text, details.lines);
    for (const std::string &header : reached.order) {
        if (done.insert(header).second)
            sections.push_back(OddsOfSection(*reached.find(header), ItemsOf(header)));
    }
}

void AppendSectionText(std::string &text, const SectionOdds &section)
{
    text += section.header;
    if (section.dice)
        text += " " + *section.dice;
    text += "\n";
    if (section.error) {
        text += "error: " + *section.error + "\n";
        return;
    }
    for (const RowOdds &row : section.rows) {
        text += std::to_string(row.low) + "\t" + std::to_string(row.high);
        for (const std::string &column : row.texts)
            text += "\t" + column;
        text += "\t" + FormatPercent(row.chance) + "\n";
    }
    text += "blank row\t" + FormatPercent(section.blankRowChance) + "\n";
    text += "no row\t" + FormatPercent(section.noRowChance) + "\n";
    if (section.overflowChance > 0.0)
        text += "overflow\t" + FormatPercent(section.overflowChance) + "\n";
}

} // namespace

std::vector<SectionOdds> OddsOfSections(const DataText &text)
{
    const HeaderIndex index = IndexHeaders(text);
    std::vector<SectionOdds> sections;
    std::set<std::string> done; // only the first section of a header is ever read
    for (const HeaderLine &header : index.headers) {
        if (!IsTableHeader(header.text) || !done.insert(header.text).second)
            continue;
        const int items = ItemsOf(header.text);
        if (const SectionRead *section = text.find(header.text))
            sections.push_back(OddsOfSection(*section, items));
    }
    AddDetailSections(sections, text, done);
    return sections;
}

std::vector<SectionOdds> OddsOfText(std::string_view bytes, const std::string &path)
{
    return OddsOfSections(DataText(std::string(bytes), path));
}

std::vector<SectionOdds> OddsOfTables(const std::string &path)
{
    return OddsOfSections(*ReadWholeDataText(path));
}

OddsReport FormatOdds(const std::vector<SectionOdds> &sections)
{
    OddsReport report;
    for (const SectionOdds &section : sections) {
        if (!report.text.empty())
            report.text += "\n";
        AppendSectionText(report.text, section);
        if (section.error)
            report.complete = false;
    }
    return report;
}

OddsReport TableOdds(const std::string &path)
{
    return FormatOdds(OddsOfTables(path));
}

} // namespace street::check
