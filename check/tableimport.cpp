#include "tableimport.h"

#include "importsource.h"
#include "rolldistribution.h"
#include "sharefit.h"
#include "street/datafilereader.h"
#include "street/detaillines.h"
#include "street/dice.h"
#include "street/sections.h"
#include "street/table.h"
#include "tablereach.h"

#include <algorithm>

namespace street::check {

namespace {

// The count line holds at most this many rows.
constexpr std::size_t kMostRows = 32767;

// The text as a row item: quoted, or bare when it holds a quote, since the reader ends a quoted
// text at its next quote. Bare, a comma would end it and a quote in front would open one.
std::optional<std::string> RowItem(const std::string &text)
{
    if (text.find('"') == std::string::npos)
        return "\"" + text + "\"";
    if (text.find(',') == std::string::npos && text.front() != '"')
        return text;
    return std::nullopt;
}

// The chance of every row of the section, read back by the core's reader and worked out as the
// odds of the data file are.
std::vector<double> ChancesOf(const std::string &section, const std::string &header)
{
    DataFileReader file(section, "import");
    FindSection(file, header);
    const TableSection read = ReadTableSection(file, header, 3);
    const std::size_t fileRows = read.table.size() - 1;
    std::vector<double> chances =
        ReachOf(read.table, fileRows, RollDistribution(ParseDiceExpression(read.dice))).rowChances;
    chances.resize(fileRows);
    return chances;
}

// "; [Gems] from gems.txt, a list for 1d8; shares asked: 12.50% 25.00% ...": the shares of the
// first rows, as many as a line holds readably.
std::string CommentOn(const std::string &header, const std::string &origin, const std::string &form,
                      const std::vector<ImportedRow> &rows)
{
    constexpr std::size_t kMostShares = 12;
    std::string from = origin; // a file's name may hold a line end, which would end the comment
    std::replace_if(
        from.begin(), from.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
    std::string comment = "; " + header + " from " + from + ", " + form + "; shares asked:";
    for (std::size_t row = 0; row < std::min(rows.size(), kMostShares); ++row)
        comment += " " + FormatPercent(rows[row].asked);
    if (rows.size() > kMostShares)
        comment += " and " + std::to_string(rows.size() - kMostShares) + " more";
    return comment + "\n";
}

} // namespace

std::optional<std::string> ImportHeaderProblem(std::string_view header)
{
    if (header.size() < 3 || header.front() != '[' || header.back() != ']' ||
        header.find_first_of("\r\n") != std::string_view::npos)
        return "a table's header is its name in brackets, with no blanks around them, as [Gems]";
    if (header == kFunctionHeader)
        return "the rows of \"[Function]\" carry three texts, one for each class";
    if (header == kWardNamesHeader || header == kCityMapHeader || header == kDetailsHeader)
        return "\"" + std::string(header) + "\" is not a table section";
    return std::nullopt;
}

TableImport ImportTable(std::string_view source, const std::string &header,
                        const std::string &origin)
{
    TableImport result;
    if (const std::optional<std::string> problem = ImportHeaderProblem(header)) {
        result.problems.push_back({0, Finding::Severity::Error, *problem});
        return result;
    }
    ImportSource read = ReadImportSource(source);
    result.problems = std::move(read.problems);
    result.notes = std::move(read.notes);
    std::vector<std::string> items;
    for (const SourceEntry &entry : read.entries) {
        if (const std::optional<std::string> item = RowItem(entry.text))
            items.push_back(*item);
        else
            result.problems.push_back(
                {entry.line, Finding::Severity::Error,
                 "the text holds a double quote and a comma, or begins with a quote, which a "
                 "row of the data file cannot hold: change the quote"});
    }
    if (read.entries.size() > kMostRows)
        result.problems.push_back({read.entries[kMostRows].line, Finding::Severity::Error,
                                   "a table holds at most 32767 rows"});
    if (!result.problems.empty()) {
        result.notes.clear();
        return result;
    }

    std::vector<double> shares;
    for (const SourceEntry &entry : read.entries)
        shares.push_back(entry.asked);
    const RollShares rolls = FitShares(shares);
    result.dice = "1d" + std::to_string(rolls.sides);
    std::string section =
        header + "\n" + result.dice + "\n" + std::to_string(read.entries.size()) + "\n";
    int low = 0;
    for (std::size_t row = 0; row < items.size(); ++row) {
        const int high = rolls.highs[row];
        section += std::to_string(low) + "," + std::to_string(high) + "," + items[row] + "\n";
        low = high + 1;
    }
    const std::vector<double> chances = ChancesOf(section, header);
    for (std::size_t row = 0; row < read.entries.size(); ++row)
        result.rows.push_back(
            {std::move(read.entries[row].text), read.entries[row].asked, chances[row]});
    result.section = std::move(section);
    result.comment = CommentOn(header, origin, read.form, result.rows);
    return result;
}

} // namespace street::check
