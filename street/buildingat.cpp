/*
 * Finds the building standing at a location code by a linear search over the buildings' Location
 * fields.
 */
#include "buildingat.h"

#include <algorithm>

namespace street {

std::optional<int> BuildingAt(std::span<const BuildingRecord> buildings, std::string_view location)
{
    const auto found = std::ranges::find(buildings, location, &BuildingRecord::Location);
    if (found == buildings.end())
        return std::nullopt;
    return static_cast<int>(found - buildings.begin());
}

} // namespace street
