#pragma once

#include <string_view>
#include <vector>

namespace output {

// The lines of a text a user typed (a note, a ward caption), which may end its lines with CR LF,
// LF or CR alike: views into `text`, without their line ends. A text has at least one line, and
// one that ends with a line end has an empty last line, so that joining the lines with one line
// end each gives the text back with its line ends made alike.
std::vector<std::string_view> UserTextLines(std::string_view text);

} // namespace output
