#pragma once

#include <cstdint>
#include <string_view>

namespace street {

// The icon code a building of this type is drawn with: the first of "Temple", "Inn", "Shop",
// "Office", "Warehouse", "mage", "Residence", "partment", "welling" found anywhere in the type
// (case-sensitive) gives 2, 0, 1, 4, 5, 6, 8, 3, 7; none of them gives the free lot, 10.
std::int16_t IconCodeForType(std::string_view type);

} // namespace street
