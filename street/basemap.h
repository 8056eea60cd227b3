#pragma once

#include "model.h"

#include <cstdint>

namespace street {

// The icon code the base map gives cell (column, row): its letter's distance from "A". A row
// shorter than 18 letters is padded with blanks, which decode to no valid icon.
std::int16_t BaseMapCode(const MapRowList &mapRows, int column, int row);

} // namespace street
