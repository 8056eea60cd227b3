#pragma once

#include <optional>
#include <string_view>

namespace street {

struct MapCell {
    int column; // 0..17
    int row;    // 0..8
    bool operator==(const MapCell &) const = default;
};

// The drawn cell a location code names ("AA" to "RI", as LocationCode makes them); nothing for
// any other text, the "  " of an unplaced building and the "" of an empty entry included.
std::optional<MapCell> CellOfLocation(std::string_view location);

} // namespace street
