#include "rowitem.h"

namespace street {

std::optional<std::size_t> UnclosedQuoteAt(std::string_view line)
{
    if (line.find('"') == std::string_view::npos)
        return std::nullopt;
    for (std::size_t from = 0; from != std::string_view::npos;) {
        const RowItem item = NextRowItem(line, from);
        if (item.unclosedQuote)
            return static_cast<std::size_t>(item.text.data() - line.data()) - 1;
        from = item.next;
    }
    return std::nullopt;
}

} // namespace street
