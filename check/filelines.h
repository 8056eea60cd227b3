#pragma once

#include <string_view>
#include <vector>

namespace street::check {

// The lines of the data file held in `bytes`, as its reader reads them (a line ends with LF or
// CR LF, its end not part of it): views into `bytes`.
std::vector<std::string_view> FileLines(std::string_view bytes);

} // namespace street::check
