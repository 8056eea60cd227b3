#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace street {

// One comma-separated item of a line of table rows, as the row reader takes it: blanks before it
// are skipped; a quoted item is the text between the quotes (up to the line end when never
// closed) and what follows it up to the next comma is skipped; an unquoted item runs to the next
// comma or line end and loses its trailing blanks.
struct RowItem {
    std::string_view text;           // a view into the line
    bool unclosedQuote = false;      // it opens a quote that the line never closes
    std::optional<std::size_t> next; // where the next item starts; nothing when the line ends
};

// The item of `line` that starts at `from` (at most line.size()).
RowItem NextRowItem(std::string_view line, std::size_t from);

// The offset in `line` of the first quote that opens an item and is never closed.
std::optional<std::size_t> UnclosedQuoteAt(std::string_view line);

} // namespace street
