#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace street::check {

// The lines of the data file held in `bytes`, as its reader splits them (without line ends);
// `path` names it.
std::vector<std::string> FileLines(std::string_view bytes, const std::string &path);

} // namespace street::check
