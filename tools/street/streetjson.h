#pragma once

#include "street/model.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct StreetJsonInput {
    std::string_view wardCaption;
    int wardIndex = 0;
    std::uint32_t seed = 0;
    std::span<const street::BuildingRecord> buildings; // 0 to the last
    const street::CellGrid &cells;
    const std::vector<std::string> &reports;
};

// One UTF-8 JSON object: "ward", "wardIndex", "seed", "buildings" (index, location, type,
// description, notes), "map" (9 rows of 18 letters, "A" + icon code, "?" outside 0..15) and
// "reports", in that order.
std::string StreetJson(const StreetJsonInput &street);
