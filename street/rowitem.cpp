#include "rowitem.h"

namespace street {

RowItem NextRowItem(std::string_view line, std::size_t from)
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

std::optional<std::size_t> UnclosedQuoteAt(std::string_view line)
{
    if (line.find('"') == std::string_view::npos)
        return std::nullopt;
    for (std::optional<std::size_t> from = 0; from;) {
        const RowItem item = NextRowItem(line, *from);
        if (item.unclosedQuote)
            return static_cast<std::size_t>(item.text.data() - line.data()) - 1;
        from = item.next;
    }
    return std::nullopt;
}

} // namespace street
