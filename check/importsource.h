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
    std::vector<Finding> problems; // by the source's lines; no entries when there is any
};

// Reads a table in one of three shapes, told apart by the first lines that are not blank:
// - a CSV of rows: a range and a text ("1-3,Goblins") or a text and a whole weight ("Goblins,3"),
//   fields split at commas (or tabs, when the first row holds one), a header row skipped;
// - a list from a book: a dice line ("d8 Device", "2d6") and rows "1 ...", "2-3 ...",
//   "01–05 ...", each range's share that of the book's dice, every die 1 to S evenly;
// - a plain list, one entry a line, with an optional whole weight ("Ruby ^3").
// A range counts each of its numbers once; rolls no range covers are left out of the shares.
ImportSource ReadImportSource(std::string_view source);

} // namespace street::check
