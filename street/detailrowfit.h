#pragma once

#include "table.h"

#include <cstddef>
#include <optional>
#include <string_view>

namespace street {

// Whether `text` can be what row text `pattern` gave as a detail: its plain pieces (braces "{{"
// and "}}" as one brace, stray braces as they stand) in order, and anything at all where a table,
// dice or label form stands.
bool TextFitsRow(std::string_view pattern, std::string_view text);

// The row of `table` whose column 0 gave the detail `text`: of the rows it fits, the one with the
// most plain text; none when it fits none, as a text cut at a limit or written by hand does.
std::optional<std::size_t> RowOfDetailText(const RandomTable &table, std::string_view text);

} // namespace street
