#pragma once

#include <cstddef>
#include <cstring>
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
    // Scanned by hand: most items are a few characters, for which the string_view searches cost
    // more in calls than in looking.
    const char *const begin = line.data();
    const char *const end = begin + line.size();
    const char *start = begin + from;
    while (start != end && *start == ' ')
        ++start;
    if (start == end)
        return {};

    RowItem item;
    const char *comma = nullptr;
    if (*start == '"') {
        const auto *closing = static_cast<const char *>(
            std::memchr(start + 1, '"', static_cast<std::size_t>(end - start - 1)));
        item.unclosedQuote = closing == nullptr;
        const char *textEnd = item.unclosedQuote ? end : closing;
        item.text = std::string_view(start + 1, static_cast<std::size_t>(textEnd - start - 1));
        if (!item.unclosedQuote)
            comma = static_cast<const char *>(
                std::memchr(closing + 1, ',', static_cast<std::size_t>(end - closing - 1)));
    } else {
        comma = start;
        while (comma != end && *comma != ',')
            ++comma;
        const char *last = comma;
        while (last != start && last[-1] == ' ')
            --last;
        item.text = std::string_view(start, static_cast<std::size_t>(last - start));
        if (comma == end)
            comma = nullptr;
    }
    if (comma != nullptr)
        item.next = static_cast<std::size_t>(comma - begin) + 1;
    return item;
}

// The offset in `line` of the first quote that opens an item and is never closed.
std::optional<std::size_t> UnclosedQuoteAt(std::string_view line);

} // namespace street
