#pragma once

#include "datafilecheck.h"

#include <string>
#include <string_view>
#include <vector>

namespace street::check {

// One entry of a table brought in from elsewhere, with the share of the rolls its source gives it.
struct SourceEntry {
    std::string text; // trimmed, UTF-8
    double asked = 0; // 0..1; the shares of all entries add up to 1
    int line = 0;     // the source's 1-based line
};

struct ImportSource {
    std::vector<SourceEntry> entries;
    std::vector<Finding> problems; // errors by the source's lines; no entries when there is any
    std::vector<Finding> notes;    // warnings by the source's lines: what the entries left out
    std::string form; // what the source was read as: "a list for 2d6", "a CSV of ranges", ...
};

// Reads a table in one of three shapes, told apart by the first lines that are not blank:
// - a CSV of rows: a range and a text ("1-3,Goblins") or a text and a whole weight ("Goblins,3"),
//   fields split at tabs, commas or semicolons, a header row skipped;
// - a list from a book: a dice line ("d8 Device", "2d6") and rows "1 ...", "2-3 ...",
//   "01–05 ...", each range's share that of the book's dice, every die 1 to S evenly;
// - a plain list, one entry a line, with an optional whole weight ("Ruby ^3").
// A range counts each of its numbers once; rolls no range covers are left out of the shares, and
// named in a note. Reading stops past the lines a table can hold; a line holding a control byte
// is a problem, a line that is not UTF-8 is read as Windows-1252 and noted.
ImportSource ReadImportSource(std::string_view source);

} // namespace street::check
