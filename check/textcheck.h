#pragma once

#include "datafilecheck.h"
#include "tableodds.h"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace street::check {

// What a reader makes of a line of a data file.
enum class LineRole {
    Header,
    DiceLine,
    CountLine,
    Row,       // a row of a table generation reads, or of "[Details]"
    DetailRow, // a row of a table building details draw from, whose texts hold "{…}" forms
    Text,      // a ward name or a map row
    Skipped,   // a line inside a section that is read past unread
};

struct LineReading {
    LineRole role = LineRole::Skipped;
    // For a line of a row: the bytes at its start that hold the row's Low and High (with the comma
    // after them), taken apart as the row reader takes a row's items.
    std::size_t numbersEnd = 0;
};

// What an editor of a data file shows beside its text: the findings, the odds of every table and
// what each line is read as.
struct TextCheck {
    std::vector<Finding> findings;
    std::vector<SectionOdds> odds;
    std::map<int, LineReading> lines; // by 1-based line; a line not here is taken by no reader
};

// Checks `bytes` as the data file at `path` would be checked, with the odds of every table and
// what each line is read as. Never throws.
TextCheck CheckText(std::string_view bytes, const std::string &path);

} // namespace street::check
