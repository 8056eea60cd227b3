#include "filelines.h"

namespace street::check {

std::vector<std::string_view> FileLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t feed = bytes.find('\n', at);
        const std::size_t next = feed == std::string_view::npos ? bytes.size() : feed + 1;
        std::string_view line = bytes.substr(at, next - at);
        if (line.ends_with('\n'))
            line.remove_suffix(1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        at = next;
    }
    return lines;
}

} // namespace street::check
