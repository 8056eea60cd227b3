#pragma once

#include "datafilecheck.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace street::check {

struct ImportedRow {
    std::string text;  // the entry's text as it will stand in the section
    double asked = 0;  // the share the source gives it (0..1)
    double chance = 0; // the chance the written section gives it (0..1), as --odds works it out
};

struct TableImport {
    std::string section; // header, dice line, count line, rows; lines end in "\n"; empty when there
                         // are problems
    std::string dice;    // the dice line chosen
    std::vector<ImportedRow> rows; // in source order
    std::vector<Finding> problems; // lines of the source that cannot be read: Finding::line is the
                                   // source's 1-based line; nothing is imported when there is any
    std::vector<Finding> notes;    // warnings on lines of the source: the section is made
    // A comment line for above the section ("; [Gems] from gems.txt, a list for 1d8: ..."), saying
    // where the rows came from and the shares they asked; ends in "\n", empty with the section.
    std::string comment;
};

// Why `header` cannot head a table section of one text a row, or nothing when it can.
std::optional<std::string> ImportHeaderProblem(std::string_view header);

// Reads `source` (any of the three forms, told apart by their shape) and makes a table section
// `header` of it. A header that ImportHeaderProblem refuses is a problem on line 0. `origin` names
// the source in the comment: a file's name, or "rows pasted".
TableImport ImportTable(std::string_view source, const std::string &header,
                        const std::string &origin = "rows pasted");

} // namespace street::check
