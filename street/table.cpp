#include "table.h"

#include "datafilereader.h"
#include "describe.h"
#include "dice.h"
#include "failure.h"
#include "numbers.h"
#include "random.h"
#include "reports.h"
#include "sections.h"
#include "tablerowreader.h"

#include <functional>

namespace street {

namespace {

// The lookup with its trap, over `rows` rows whose High and text at a column `highOf(row)` and
// `textOf(row, column)` give; `place` gives " of <section>" for the report, or "" when unknown.
template <typename HighOf, typename TextOf>
std::string LookupInPlace(std::int16_t roll, std::size_t rows, HighOf highOf, TextOf textOf,
                          std::int16_t column, ErrorReporter &reports,
                          const std::function<std::string()> &place)
{
    try {
        std::size_t row = 0;
        while (row < rows && highOf(row) < roll)
            ++row;
        if (row == rows)
            throw Failure(FailureKind::SubscriptOutOfRange, "subscript out of range: no row" +
                                                                place() + " reaches the roll " +
                                                                std::to_string(roll));
        if (column < 0 || column >= kTextColumns)
            throw Failure(FailureKind::SubscriptOutOfRange, "subscript out of range: column " +
                                                                std::to_string(column) + place() +
                                                                " is outside 0 to 3");
        return textOf(row, static_cast<std::size_t>(column));
    } catch (const Failure &failure) {
        reports.showErrorReport(ErrorReport(failure.description()));
        return {};
    }
}

std::string LookupInPlace(std::int16_t roll, const RandomTable &table, std::int16_t column,
                          ErrorReporter &reports, const std::function<std::string()> &place)
{
    return LookupInPlace(
        roll, table.size(), [&](std::size_t row) { return table[row].High; },
        [&](std::size_t row, std::size_t text) { return table[row].Text[text]; }, column, reports,
        place);
}

std::string LookupInPlace(std::int16_t roll, const ColumnSection &section, ErrorReporter &reports,
                          const std::function<std::string()> &place)
{
    return LookupInPlace(
        roll, section.highs.size(), [&](std::size_t row) { return section.highs[row]; },
        [&](std::size_t row, std::size_t) { return std::string(section.text(row)); },
        section.column, reports, place);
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

namespace {

// Reads the section of `header` from `file` as ReadTableSection does, into a `Section` that
// `sized(section, C)` makes ready for C + 1 rows; `take(section, j, row, reader, texts)` reads the
// `texts` text items of row j, whose Low and High are in `row`.
template <typename Section, typename Sized, typename Take>
Section ReadSection(DataFileReader &file, const std::string &header, int items,
                    TableSectionLines *lines, Sized sized, Take take)
{
    CheckItems(items);
    TableSectionLines unwanted;
    TableSectionLines &at = lines != nullptr ? *lines : unwanted;
    Section section;
    section.headerLine = file.lineNumber();
    // Places for failure descriptions, made only for a failure.
    const auto place = [&] { return SectionPlace(header, file.fileName()); };

    section.dice = ReadBodyLine(file, header, "dice line");
    at.diceLine = file.lineNumber();
    const std::string countLine = ReadBodyLine(file, header, "count line");
    at.countLine = file.lineNumber();
    const double count = ParseNumber(countLine);
    at.count = count;
    const auto countWhere = [&] {
        return " on line " + std::to_string(file.lineNumber()) + " of " + place();
    };
    std::int16_t rows = 0;
    try {
        rows = RoundToInt16(count);
    } catch (const Failure &) {
        throw Failure(FailureKind::Overflow, "overflow of the row count" + countWhere() + ": " +
                                                 FormatNumber(count) +
                                                 " does not fit in 0 to 32767");
    }
    if (rows < 0)
        throw Failure(FailureKind::SubscriptOutOfRange,
                      "negative row count" + countWhere() + ": " + FormatNumber(count));

    sized(section, static_cast<std::size_t>(rows));
    // As many rows as RoundToInt16(C - 1) says: for a count with a half this may also fill row C.
    const int lastRow = RoundToInt16(count - 1);
    TableRowReader reader(file, header);
    int previousEnd = 0; // the line of the last item of the row before
    for (int j = 0; j <= lastRow; ++j) {
        reader.startRow(j, lastRow + 1);
        TableRow row;
        row.Low = ReadLow(reader, file, j, previousEnd);
        const int first = file.lineNumber();
        row.High = reader.readNumber("High");
        take(section, static_cast<std::size_t>(j), row, reader, items - 2);
        previousEnd = file.lineNumber();
        if (lines != nullptr)
            lines->rows.push_back({first, file.lineNumber()});
    }
    return section;
}

} // namespace

TableSection ReadTableSection(DataFileReader &file, const std::string &header, int items,
                              TableSectionLines *lines)
{
    return ReadSection<TableSection>(
        file, header, items, lines,
        [](TableSection &section, std::size_t rows) { section.table.resize(rows + 1); },
        [](TableSection &section, std::size_t j, TableRow &row, TableRowReader &reader, int texts) {
            for (int text = 0; text < texts; ++text)
                row.Text[static_cast<std::size_t>(text)] = reader.readText();
            section.table[j] = std::move(row);
        });
}

ColumnSection ReadColumnSection(DataFileReader &file, const std::string &header, int items,
                                std::int16_t column)
{
    ColumnSection read = ReadSection<ColumnSection>(
        file, header, items, nullptr,
        [](ColumnSection &section, std::size_t rows) {
            section.highs.resize(rows + 1);
            section.textPlaces.resize(rows + 1);
        },
        [column](ColumnSection &section, std::size_t j, TableRow &row, TableRowReader &reader,
                 int texts) {
            section.highs[j] = row.High;
            for (int text = 0; text < texts; ++text) {
                if (text == column) {
                    const std::size_t start = section.texts.size();
                    reader.appendText(section.texts);
                    section.textPlaces[j] = {start, section.texts.size() - start};
                } else {
                    reader.readItem(); // a text no draw of this column shows
                }
            }
        });
    read.column = column;
    return read;
}

std::string LookupTable(std::int16_t roll, const RandomTable &table, std::int16_t column,
                        ErrorReporter &reports)
{
    return LookupInPlace(roll, table, column, reports, [] { return std::string(); });
}

ColumnSection ReadColumnSection(const std::string &path, const std::string &header, int items,
                                std::int16_t column)
{
    CheckItems(items);
    DataFileReader file(path);
    FindSection(file, header);
    return ReadColumnSection(file, header, items, column);
}

std::string LookupTable(std::int16_t roll, const ColumnSection &section, ErrorReporter &reports)
{
    return LookupInPlace(roll, section, reports, [] { return std::string(); });
}

std::string DrawTableEntry(const std::string &path, const std::string &header, int items,
                           std::int16_t column, ErrorReporter &reports)
{
    return DrawFromSection(ReadColumnSection(path, header, items, column), header, path, Random(),
                           reports);
}

std::string DrawFromSection(const TableSection &section, const std::string &header,
                            const std::string &path, std::int16_t column, RandomGenerator &random,
                            ErrorReporter &reports)
{
    const std::int16_t roll =
        RollSectionDice(section.dice, section.headerLine, header, path, random);
    return LookupInPlace(roll, section.table, column, reports,
                         [&] { return " of " + SectionPlace(header, FileNameOf(path)); });
}

std::string DrawFromSection(const ColumnSection &section, const std::string &header,
                            const std::string &path, RandomGenerator &random,
                            ErrorReporter &reports)
{
    const std::int16_t roll =
        RollSectionDice(section.dice, section.headerLine, header, path, random);
    return LookupInPlace(roll, section, reports,
                         [&] { return " of " + SectionPlace(header, FileNameOf(path)); });
}

} // namespace street
