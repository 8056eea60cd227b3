#include "usertextlines.h"

namespace output {

std::vector<std::string_view> UserTextLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    for (std::size_t end = text.find_first_of("\r\n"); end != std::string_view::npos;
         end = text.find_first_of("\r\n")) {
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + (text.substr(end).starts_with("\r\n") ? 2 : 1));
    }
    lines.push_back(text);
    return lines;
}

} // namespace output
