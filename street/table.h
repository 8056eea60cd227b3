#pragma once

#include "host.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace street {

class DataFileReader;
class RandomGenerator;
struct SectionRead;

// The Text entries a row can carry: the columns a lookup can ask for.
constexpr int kTextColumns = 4;

struct TableRow {
    std::int16_t Low = 0;
    std::int16_t High = 0;                      // the lookup key; Low is kept but never used
    std::array<std::string, kTextColumns> Text; // Text[3] is never filled from a file
    bool operator==(const TableRow &) const = default;
};

// Rows 0..C-1 from the file, then one blank row C.
using RandomTable = std::vector<TableRow>;

// A table section as read from the file, before any roll.
struct TableSection {
    std::string dice;   // the dice line, whole
    RandomTable table;  // C + 1 rows
    int headerLine = 0; // 1-based line number of the header
};

// Where the items of one table row stood in the file (1-based lines).
struct TableRowLines {
    int first = 0; // the line of its Low
    int last = 0;  // the line of its last item
};

// How far the reading of a table section got, noted as it reads: what a failure leaves here tells
// where the reading stopped.
struct TableSectionLines {
    int diceLine = 0;                // 0 until the dice line is read
    int countLine = 0;               // 0 until the count line is read
    double count = 0;                // the number on the count line
    std::vector<TableRowLines> rows; // one for each row read whole, in order
};

// Opens the data file, finds `header` from the top, reads its dice line, count line and rows of
// `items` items (3, or 5 for "[Function]"), and closes the file. Throws Failure.
TableSection ReadTableSection(const std::string &path, const std::string &header, int items);

// Reads the section of `header` from `file`, which has just read the header line: its dice line,
// count line and rows of `items` items, leaving `file` on the line of the last item. Notes the
// line of every part in `lines` when given. Throws Failure.
TableSection ReadTableSection(DataFileReader &file, const std::string &header, int items,
                              TableSectionLines *lines = nullptr);

// A section's count line: the line, the number on it and its line number.
struct CountLine {
    std::string text;
    double count = 0;
    int line = 0;
};

// Reads the next line of the body of section `header` as its count line. Throws
// Failure(EndOfFile) when the file ends before it.
CountLine ReadCountLine(DataFileReader &file, std::string_view header);

// The index of the last item a count calls for, RoundToInt16(count - 1); `what` ("row", "name",
// "detail") names the items when it overflows. Throws Failure(Overflow).
std::int16_t LastIndexOf(const CountLine &count, std::string_view what, std::string_view header,
                         const DataFileReader &file);

// The next line of the body of section `header`, whole. Throws Failure(EndOfFile) saying the file
// ended before the body's `what` ("count line").
std::string ReadBodyLine(DataFileReader &file, std::string_view header, const char *what);

// The text at `column` of the first row whose High reaches `roll`. Its own error trap: when no row
// qualifies or the column is outside 0..3 it reports "Error: ... has occured." and gives "".
std::string LookupTable(std::int16_t roll, const RandomTable &table, std::int16_t column,
                        ErrorReporter &reports);

// The index of the first row whose High reaches `roll`; none when no row does.
std::optional<std::size_t> RowOfRoll(std::int16_t roll, const RandomTable &table);

// For each row of `table`, whether some roll of `dice` lands on it. Throws Failure as
// ParseDiceExpression does.
std::vector<bool> ReachableRows(std::string_view dice, const RandomTable &table);

// How many times one draw rolls at most while it lands on rows to pass over: a row so unlikely
// that this many rolls miss it is given up, and the last roll stands.
inline constexpr int kMostRowRolls = 1000;

struct SectionDraw {
    std::string text;
    std::optional<std::size_t> row; // the row the text comes from; none after a failed lookup
};

// DrawFromSection, rolling again from `random` while the roll lands on a row that `passOver`
// names (at most kMostRowRolls rolls in all). Without `passOver` it rolls once, as
// DrawFromSection does.
SectionDraw DrawRowFromSection(const SectionRead &section, const std::string &path,
                               std::int16_t column, RandomGenerator &random, ErrorReporter &reports,
                               const std::function<bool(std::size_t row)> &passOver);

// One draw: the section of the data file as it stands (ReadDataText), then RollDice on its dice
// line, then LookupTable. Failures other than the lookup's are thrown to the caller's trap.
std::string DrawTableEntry(const std::string &path, const std::string &header, int items,
                           std::int16_t column, ErrorReporter &reports);
// The same draw with its dice drawn from `random` instead of Random().
std::string DrawTableEntry(const std::string &path, const std::string &header, int items,
                           std::int16_t column, ErrorReporter &reports, RandomGenerator &random);

// The roll and lookup of a draw from a section already read from the file at `path`, with the
// dice drawn from `random`. A failed roll is thrown, naming the dice line's place.
std::string DrawFromSection(const SectionRead &section, const std::string &path,
                            std::int16_t column, RandomGenerator &random, ErrorReporter &reports);

} // namespace street
