#include "table.h"

#include "datafilereader.h"
#include "datatext.h"
#include "describe.h"
#include "dice.h"
#include "failure.h"
#include "numbers.h"
#include "random.h"
#include "reports.h"
#include "sections.h"
#include "tablerowreader.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace street {

std::optional<std::size_t> RowOfRoll(std::int16_t roll, const RandomTable &table)
{
    std::size_t row = 0;
    while (row < table.size() && table[row].High < roll)
        ++row;
    if (row == table.size())
        return std::nullopt;
    return row;
}

namespace {

// The lookup with its trap; `place` gives " of <section>" for the report, or "" when unknown.
std::string LookupInPlace(std::int16_t roll, const RandomTable &table, std::int16_t column,
                          ErrorReporter &reports, const std::function<std::string()> &place)
{
    try {
        const std::optional<std::size_t> found = RowOfRoll(roll, table);
        if (!found)
            throw Failure(FailureKind::SubscriptOutOfRange, "subscript out of range: no row" +
                                                                place() + " reaches the roll " +
                                                                std::to_string(roll));
        if (column < 0 || column >= kTextColumns)
            throw Failure(FailureKind::SubscriptOutOfRange, "subscript out of range: column " +
                                                                std::to_string(column) + place() +
                                                                " is outside 0 to 3");
        return table[*found].Text[static_cast<std::size_t>(column)];
    } catch (const Failure &failure) {
        reports.showErrorReport(ErrorReport(failure.description()));
        return {};
    }
}

// The roll of a section's dice; a failed roll is thrown naming the dice line's place.
std::int16_t RollSectionDice(const std::string &dice, int headerLine, const std::string &header,
                             const std::string &path, RandomGenerator &random)
{
    try {
        return RollDice(dice, random);
    } catch (const Failure &failure) {
        throw Failure(failure.kind(), failure.description() + " on line " +
                                          std::to_string(headerLine + 1) + " of " +
                                          SectionPlace(header, FileNameOf(path)));
    }
}

void CheckItems(int items)
{
    if (items < 2 || items > 2 + kTextColumns)
        throw Failure(FailureKind::InvalidArgument,
                      "invalid argument: a table row of " + std::to_string(items) + " items");
}

constexpr const char *kCommaOutsideQuotes =
    " holds a comma outside double quotes, so what follows the comma is read as the next items; "
    "put the whole text, comma included, in double quotes";

// The Low of row `row` (0-based). One that is no number on the line where the row before ended
// is most often the rest of a text that lost its opening quote: the failure says so.
std::int16_t ReadLow(TableRowReader &reader, const DataFileReader &file, int row, int previousEnd)
{
    try {
        return reader.readNumber("Low");
    } catch (const Failure &failure) {
        if (failure.kind() != FailureKind::InvalidArgument || file.lineNumber() != previousEnd)
            throw;
        const std::string before = "row " + std::to_string(row);
        throw Failure(failure.kind(), failure.description() + ", which follows " + before +
                                          " on its line: a text of " + before +
                                          kCommaOutsideQuotes);
    }
}

} // namespace

std::string ReadBodyLine(DataFileReader &file, std::string_view header, const char *what)
{
    std::string line;
    if (!file.readLine(line))
        throw Failure(FailureKind::EndOfFile,
                      "end of file reached in " + SectionPlace(header, file.fileName()) +
                          " after line " + std::to_string(file.lineNumber()) + ", before its " +
                          what);
    return line;
}

TableSection ReadTableSection(const std::string &path, const std::string &header, int items)
{
    CheckItems(items);
    DataFileReader file(path);
    FindSection(file, header);
    return ReadTableSection(file, header, items);
}

CountLine ReadCountLine(DataFileReader &file, std::string_view header)
{
    std::string line = ReadBodyLine(file, header, "count line");
    const double count = ParseNumber(line);
    return {std::move(line), count, file.lineNumber()};
}

std::int16_t LastIndexOf(const CountLine &count, std::string_view what, std::string_view header,
                         const DataFileReader &file)
{
    try {
        return RoundToInt16(count.count - 1);
    } catch (const Failure &) {
        throw Failure(FailureKind::Overflow, "overflow of the " + std::string(what) + " count " +
                                                 FormatNumber(count.count) + " on line " +
                                                 std::to_string(count.line) + " of " +
                                                 SectionPlace(header, file.fileName()));
    }
}

TableSection ReadTableSection(DataFileReader &file, const std::string &header, int items,
                              TableSectionLines *lines)
{
    CheckItems(items);
    TableSectionLines unwanted;
    TableSectionLines &at = lines != nullptr ? *lines : unwanted;
    TableSection section;
    section.headerLine = file.lineNumber();

    section.dice = ReadBodyLine(file, header, "dice line");
    at.diceLine = file.lineNumber();
    const CountLine count = ReadCountLine(file, header);
    at.countLine = count.line;
    at.count = count.count;
    const auto countWhere = [&] {
        return " on line " + std::to_string(count.line) + " of " +
               SectionPlace(header, file.fileName());
    };
    std::int16_t rows = 0;
    try {
        rows = RoundToInt16(count.count);
    } catch (const Failure &) {
        throw Failure(FailureKind::Overflow, "overflow of the row count" + countWhere() + ": " +
                                                 FormatNumber(count.count) +
                                                 " does not fit in 0 to 32767");
    }
    if (rows < 0)
        throw Failure(FailureKind::SubscriptOutOfRange,
                      "negative row count" + countWhere() + ": " + FormatNumber(count.count));

    section.table.resize(static_cast<std::size_t>(rows) + 1);
    // As many rows as the last index says: for a count with a half this may also fill row C.
    const int lastRow = LastIndexOf(count, "row", header, file);
    TableRowReader reader(file, header);
    int previousEnd = 0; // the line of the last item of the row before
    for (int j = 0; j <= lastRow; ++j) {
        reader.startRow(j, lastRow + 1);
        TableRow &row = section.table[static_cast<std::size_t>(j)];
        row.Low = ReadLow(reader, file, j, previousEnd);
        const int first = file.lineNumber();
        row.High = reader.readNumber("High");
        for (int text = 0; text < items - 2; ++text)
            row.Text[static_cast<std::size_t>(text)] = reader.readText();
        previousEnd = file.lineNumber();
        if (lines != nullptr)
            lines->rows.push_back({first, file.lineNumber()});
    }
    return section;
}

std::string LookupTable(std::int16_t roll, const RandomTable &table, std::int16_t column,
                        ErrorReporter &reports)
{
    return LookupInPlace(roll, table, column, reports, [] { return std::string(); });
}

std::string DrawTableEntry(const std::string &path, const std::string &header, int items,
                           std::int16_t column, ErrorReporter &reports)
{
    return DrawTableEntry(path, header, items, column, reports, Random());
}

std::string DrawTableEntry(const std::string &path, const std::string &header, int items,
                           std::int16_t column, ErrorReporter &reports, RandomGenerator &random)
{
    const std::shared_ptr<const DataText> text = ReadDataText(path);
    return DrawFromSection(text->section(header, items), path, column, random, reports);
}

std::string DrawFromSection(const SectionRead &section, const std::string &path,
                            std::int16_t column, RandomGenerator &random, ErrorReporter &reports)
{
    return DrawRowFromSection(section, path, column, random, reports, {}).text;
}

std::vector<bool> ReachableRows(std::string_view dice, const RandomTable &table)
{
    const DiceExpression expression = ParseDiceExpression(dice);
    // Each die adds a whole number from 0 to its sides, every one of them with some chance.
    const int reach = expression.count > 0 ? expression.count * expression.sides : 0;
    const int lowest = std::min(0, reach) + expression.modifier;
    const int highest = std::max(0, reach) + expression.modifier;
    std::vector<bool> reachable(table.size(), false);
    int highestBefore = std::numeric_limits<int>::min(); // a roll up to it stops at a row before
    for (std::size_t row = 0; row < table.size(); ++row) {
        const int from = highestBefore == std::numeric_limits<int>::min()
                             ? lowest
                             : std::max(lowest, highestBefore + 1);
        reachable[row] = from <= std::min<int>(highest, table[row].High);
        highestBefore = std::max<int>(highestBefore, table[row].High);
    }
    return reachable;
}

SectionDraw DrawRowFromSection(const SectionRead &section, const std::string &path,
                               std::int16_t column, RandomGenerator &random, ErrorReporter &reports,
                               const std::function<bool(std::size_t row)> &passOver)
{
    if (section.failure)
        throw *section.failure;
    std::int16_t roll =
        RollSectionDice(section.dice, section.headerLine, section.header, path, random);
    for (int rolled = 1; passOver && rolled < kMostRowRolls; ++rolled) {
        const std::optional<std::size_t> row = RowOfRoll(roll, section.table);
        if (!row || !passOver(*row))
            break;
        roll = RollSectionDice(section.dice, section.headerLine, section.header, path, random);
    }
    std::string text = LookupInPlace(roll, section.table, column, reports, [&] {
        return " of " + SectionPlace(section.header, FileNameOf(path));
    });
    const std::optional<std::size_t> row = RowOfRoll(roll, section.table);
    return {std::move(text), column >= 0 && column < kTextColumns ? row : std::nullopt};
}

} // namespace street
