#pragma once

#include "model.h"

#include <optional>
#include <span>
#include <string_view>

namespace street {

// The index of the first of `buildings` whose Location is `location`, in their order; nothing when
// none stands there. Callers pass the street's buildings, records 0 to LastBuildingIndex.
std::optional<int> BuildingAt(std::span<const BuildingRecord> buildings, std::string_view location);

} // namespace street
