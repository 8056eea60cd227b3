#include "filelines.h"

#include "street/datafilereader.h"

namespace street::check {

std::vector<std::string> FileLines(std::string_view bytes, const std::string &path)
{
    DataFileReader file(bytes, path);
    std::vector<std::string> lines;
    for (std::string line; file.readLine(line);)
        lines.push_back(line);
    return lines;
}

} // namespace street::check
