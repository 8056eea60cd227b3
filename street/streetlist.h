#pragma once

#include "model.h"

#include <span>
#include <string>
#include <string_view>

namespace street {

// The street list file's bytes: the ward caption bare on line 1, then one line per record
// "Type","Location","Description","Notes" with inner quotes doubled, every line ended by CR LF.
// When any record has details, every record gets a fifth field: its "Label: text" lines, quoted
// and broken as notes are.
std::string FormatStreetList(std::string_view wardCaption, std::span<const BuildingRecord> records,
                             TextEncoding encoding);

} // namespace street
