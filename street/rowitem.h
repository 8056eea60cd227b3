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
    std::string_view text;                     // a view into the line
    bool unclosedQuote = false;                // it opens a quote that the line never closes
    std::size_t next = std::string_view::npos; // where the next item starts; npos at the line end
};

// The item of `line` that starts at `from` (at most line.size()). Always inline: every row a draw
// reads comes through here, and a call of its own cost generation 3% in instructions.
[[gnu::always_inline]] inline RowItem NextRowItem(std::string_view line, std::size_t from)
{
    const std::string_view rest = line.substr(from);
    const std::size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return {};

    RowItem item;
    std::size_t itemEnd = start; // where the search for the comma after the item begins
    if (rest[start] == '"') {
        const std::size_t closing = rest.find('"', start + 1);
        item.unclosedQuote = closing == std::string_view::npos;
        item.text = rest.substr(start + 1,
                                item.unclosedQuote ? std::string_view::npos : closing - start - 1);
        itemEnd = item.unclosedQuote ? rest.size() : closing + 1;
    }
    const std::size_t comma = rest.find(',', itemEnd);
    if (rest[start] != '"') {
        item.text = rest.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                       : comma - start);
        const std::size_t last = item.text.find_last_not_of(' ');
        item.text = item.text.substr(0, last == std::string_view::npos ? 0 : last + 1);
    }
    if (comma != std::string_view::npos)
        item.next = from + comma + 1;
    return item;
}

// The offset in `line` of the first quote that opens an item and is never closed.
std::optional<std::size_t> UnclosedQuoteAt(std::string_view line);

} // namespace street
