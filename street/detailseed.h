#pragma once

#include <cstdint>
#include <string_view>

namespace street {

// The seed of the random stream one building's detail is drawn from, fixed for ever so that a
// street number gives the same details everywhere: FNV-1a (32-bit) of the label's bytes, mixed
// with the street number and the building's number (1-based) by a fixed 32-bit finaliser. A
// detail's stream depends on nothing else, so adding, removing or reordering other detail lines
// leaves its text as it was.
std::uint32_t DetailStreamSeed(std::uint32_t streetNumber, int buildingNumber,
                               std::string_view label);

} // namespace street
