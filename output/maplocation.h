#pragma once

#include <optional>
#include <string_view>

struct MapCell {
    int column; // 0 to 17
    int row;    // 0 to 8
};

// The map cell of a location code "AA" to "RI"; nothing for an unplaced building ("  " or empty)
// or any other text.
std::optional<MapCell> MapCellOf(std::string_view location);
