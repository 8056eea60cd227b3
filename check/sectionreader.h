#pragma once

#include "datatext.h"
#include "street/failure.h"
#include "street/table.h"

#include <optional>
#include <string>
#include <vector>

namespace street::check {

using RowLines = TableRowLines;

// A table section as a draw reads it (the core's ReadTableSection), with the line of every part,
// and the failure that would stop the draw instead of an exception.
struct CheckedSection {
    std::string header;
    int headerLine = 0;
    std::string dice; // empty after a failure
    int diceLine = 0;
    int countLine = 0;
    double count = 0;
    RandomTable table;          // as ReadTableSection gives it; empty after a failure
    std::vector<RowLines> rows; // one for each row read from the file, in order
    std::optional<Failure> failure;
    int stopLine = 0; // the line the reading stopped on, at a failure or after the rows
    std::optional<std::string> nextLine; // the line after the rows, when the read succeeded
};

// Finds `header` as a search from the top of the file does and reads its section with `items`
// items a row (3, or 5 for "[Function]"); nothing when the header is missing.
std::optional<CheckedSection> ReadCheckedSection(const DataText &text, const std::string &header,
                                                 int items);

} // namespace street::check
