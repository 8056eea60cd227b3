#pragma once

#include "street/model.h"

#include <span>
#include <string>
#include <string_view>

namespace output {

// The text of a Markdown note on the street (UTF-8, LF line ends): the ward caption as the heading,
// with `whoLabels` a "Who's who" table of the buildings (WhosWhoRow), the picture file (a name
// beside the note) shown as the map, the key as a table of number, type and location, then a
// numbered section per building with its description, notes and, under a "Details" heading, its
// details (a line each, the label in bold). User text is escaped so it reads as typed; line
// breaks in it become Markdown line breaks.
std::string StreetMarkdown(std::string_view wardCaption,
                           std::span<const street::BuildingRecord> records,
                           std::string_view pictureFileName,
                           std::span<const std::string> whoLabels = {});

} // namespace output
