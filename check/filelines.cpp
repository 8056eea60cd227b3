#include "filelines.h"

#include "street/datafilereader.h"

namespace street::check {

std::vector<std::string_view> FileLines(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    ForEachLine(bytes, [&](std::string_view line, LinePlace) { lines.push_back(line); });
    return lines;
}

} // namespace street::check
