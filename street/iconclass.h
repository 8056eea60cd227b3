#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace street {

// The icon code a building of this type is drawn with: the first of "Temple", "Inn", "Shop",
// "Office", "Warehouse", "mage", "Residence", "partment", "welling" found anywhere in the type
// (case-sensitive) gives 2, 0, 1, 4, 5, 6, 8, 3, 7; none of them gives the free lot, 10.
std::int16_t IconCodeForType(std::string_view type);

// The words that pick a type's icon, in the order they are tried.
std::vector<std::string_view> IconWords();

} // namespace street
