#pragma once

#include "host.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace street {

struct TableRow {
    std::int16_t Low = 0;
    std::int16_t High = 0;           // the lookup key; Low is kept but never used
    std::array<std::string, 4> Text; // Text[3] is never filled from a file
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

// Opens the data file, finds `header` from the top, reads its dice line, count line and rows of
// `items` items (3, or 5 for "[Function]"), and closes the file. Throws Failure.
TableSection ReadTableSection(const std::string &path, const std::string &header, int items);

// The text at `column` of the first row whose High reaches `roll`. Its own error trap: when no row
// qualifies or the column is outside 0..3 it reports "Error: ... has occured." and gives "".
std::string LookupTable(std::int16_t roll, const RandomTable &table, std::int16_t column,
                        ErrorReporter &reports);

// One draw: ReadTableSection, then RollDice on its dice line, then LookupTable.
// Failures other than the lookup's are thrown to the caller's trap.
std::string DrawTableEntry(const std::string &path, const std::string &header, int items,
                           std::int16_t column, ErrorReporter &reports);

} // namespace street
