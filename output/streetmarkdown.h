#pragma once

#include "street/model.h"

#include <span>
#include <string>
#include <string_view>

namespace output {

// The text of a Markdown note on the street (UTF-8, LF line ends): the ward caption as the heading,
// the picture file (a name beside the note) shown as the map, the key as a table of number, type
// and location, then a numbered section per building with its description, notes and details (a
// "Label: text" line each). User text is escaped so it reads as typed; line breaks in it become
// Markdown line breaks.
std::string StreetMarkdown(std::string_view wardCaption,
                           std::span<const street::BuildingRecord> records,
                           std::string_view pictureFileName);

} // namespace output
