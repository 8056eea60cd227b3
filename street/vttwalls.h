#pragma once

#include "mapcodes.h"
#include "model.h"

#include <array>
#include <span>
#include <vector>

namespace street {

// A point in grid units: a cell is 1 x 1, (0, 0) the map's top left corner, y runs down.
struct GridPoint {
    double x;
    double y;
    bool operator==(const GridPoint &) const = default;
};

// A wall as a line through its points; an outline is closed, its last point its first again.
using WallLine = std::vector<GridPoint>;

// A closed door in a gap of a building's wall: `bounds` are its two ends on the cell
// edge, `position` its middle, `rotation` the direction from the first end to the second in
// radians (0 along a wall above or below the building, pi/2 along one at its side).
struct WallDoor {
    GridPoint position;
    std::array<GridPoint, 2> bounds;
    double rotation;
    bool operator==(const WallDoor &) const = default;
};

struct BuildingWalls {
    // The outline round each group of touching buildings, open at each door (a line ends at
    // either end of it), then each wall two neighbours share, once.
    std::vector<WallLine> walls;
    std::vector<WallDoor> doors; // by the building's cell, rows top to bottom, each left to right
};

// The walls round every building of the map and a door for each building beside a cell a token
// can stand on: on its first side, in the order above, right, below, left, that faces a street
// cell, else the first that faces a free lot; half a cell wide and centred on that edge, a gap in
// the wall. A building walled in on every side has no door.
BuildingWalls WallsOfBuildings(const MapCodes &codes, std::span<const BuildingRecord> records);

} // namespace street
