#include "vttwalls.h"

#include "locationcell.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace street {

namespace {

// The base map's letters "A" to "I" draw buildings; "J" is the street, the rest lots.
constexpr std::int16_t kLastBuildingIcon = 8;
// A door is half a cell wide, centred on its edge: it reads as a door at every grid size and
// leaves a quarter of the wall standing on either side of it.
constexpr double kDoorWidth = 0.5;

using BuildingGrid = std::array<std::array<bool, kMapRows>, kMapColumns>;

bool OnMap(int column, int row)
{
    return column >= 0 && column < kMapColumns && row >= 0 && row < kMapRows;
}

// A cell shows a building when its base map letter is "A" to "I", or when one of `records` (the
// street's) stands on it, whatever icon its type gives.
BuildingGrid BuildingGridOf(const MapCodes &codes, std::span<const BuildingRecord> records)
{
    BuildingGrid grid{};
    for (int column = 0; column < kMapColumns; ++column)
        for (int row = 0; row < kMapRows; ++row) {
            const std::int16_t code = codes[column][row];
            grid[column][row] = code >= 0 && code <= kLastBuildingIcon;
        }
    for (const BuildingRecord &record : records)
        if (const std::optional<MapCell> cell = CellOfLocation(record.Location))
            grid[cell->column][cell->row] = true;
    return grid;
}

bool IsBuilding(const BuildingGrid &grid, int column, int row)
{
    return OnMap(column, row) && grid[column][row];
}

struct Corner {
    int x;
    int y;
    auto operator<=>(const Corner &) const = default;
};

struct Side {
    Corner from; // clockwise round the cell, so the cell lies on the right
    Corner to;
    int acrossColumn; // the cell on the other side
    int acrossRow;
};

// The four sides of a cell in the order above, right, below, left, each walked clockwise.
std::array<Side, 4> SidesOf(int column, int row)
{
    const Corner topLeft{column, row};
    const Corner topRight{column + 1, row};
    const Corner bottomRight{column + 1, row + 1};
    const Corner bottomLeft{column, row + 1};
    return {{{topLeft, topRight, column, row - 1},
             {topRight, bottomRight, column + 1, row},
             {bottomRight, bottomLeft, column, row + 1},
             {bottomLeft, topLeft, column - 1, row}}};
}

GridPoint PointOf(Corner corner)
{
    return {static_cast<double>(corner.x), static_cast<double>(corner.y)};
}

// Leaves out the points a line passes straight through.
WallLine Straightened(const WallLine &points)
{
    WallLine line;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const bool middle = i > 0 && i + 1 < points.size();
        if (middle) {
            const GridPoint &before = points[i - 1];
            const GridPoint &after = points[i + 1];
            if ((before.x == points[i].x && after.x == points[i].x) ||
                (before.y == points[i].y && after.y == points[i].y))
                continue;
        }
        line.push_back(points[i]);
    }
    return line;
}

// A door half a cell wide in the middle of the side from `from` to `to`, its bounds in that order.
WallDoor DoorOn(Corner from, Corner to)
{
    const double dx = to.x - from.x;
    const double dy = to.y - from.y;
    const double margin = (1.0 - kDoorWidth) / 2.0;
    const GridPoint start{from.x + dx * margin, from.y + dy * margin};
    const GridPoint end{to.x - dx * margin, to.y - dy * margin};
    return {{(start.x + end.x) / 2.0, (start.y + end.y) / 2.0}, {start, end}, std::atan2(dy, dx)};
}

bool SameSide(const Side &a, const Side &b)
{
    return a.from == b.from && a.to == b.to;
}

// The walls of one walk round an outline: one closed line, or, with doors on it, the open lines
// from door to door, so that every door is a gap its walls end at.
std::vector<WallLine> WallsOfWalk(const std::vector<Side> &walk, const std::vector<Side> &doors)
{
    const auto isDoor = [&doors](const Side &side) {
        return std::any_of(doors.begin(), doors.end(),
                           [&side](const Side &door) { return SameSide(door, side); });
    };
    const auto firstDoor = std::find_if(walk.begin(), walk.end(), isDoor);
    WallLine line{PointOf(walk.front().from)};
    if (firstDoor == walk.end()) {
        for (const Side &side : walk)
            line.push_back(PointOf(side.to));
        return {Straightened(line)};
    }
    // From the far end of the first door round to its near end.
    std::vector<WallLine> lines;
    const auto start = static_cast<std::size_t>(firstDoor - walk.begin());
    for (std::size_t step = 0; step < walk.size(); ++step) {
        const Side &side = walk[(start + step) % walk.size()];
        if (!isDoor(side)) {
            line.push_back(PointOf(side.to));
            continue;
        }
        const WallDoor door = DoorOn(side.from, side.to);
        if (step > 0) {
            line.push_back(door.bounds[0]);
            lines.push_back(Straightened(line));
        }
        line = {door.bounds[1], PointOf(side.to)};
    }
    line.push_back(DoorOn(firstDoor->from, firstDoor->to).bounds[0]);
    lines.push_back(Straightened(line));
    return lines;
}

// The outlines of the groups of buildings: every side with no building across it, walked
// clockwise, so each corner has as many sides leaving it as reaching it and every walk closes;
// each of `doors` (sides walked the same way) is left open.
std::vector<WallLine> Outlines(const BuildingGrid &grid, const std::vector<Side> &doors)
{
    std::vector<Side> sides;
    for (int row = 0; row < kMapRows; ++row)
        for (int column = 0; column < kMapColumns; ++column) {
            if (!grid[column][row])
                continue;
            for (const Side &side : SidesOf(column, row))
                if (!IsBuilding(grid, side.acrossColumn, side.acrossRow))
                    sides.push_back(side);
        }
    std::map<Corner, std::vector<std::size_t>> leaving;
    for (std::size_t i = 0; i < sides.size(); ++i)
        leaving[sides[i].from].push_back(i);

    std::vector<bool> walked(sides.size(), false);
    std::vector<WallLine> outlines;
    for (std::size_t first = 0; first < sides.size(); ++first) {
        if (walked[first])
            continue;
        std::vector<Side> walk;
        std::size_t next = first;
        for (;;) {
            walked[next] = true;
            walk.push_back(sides[next]);
            const Corner reached = sides[next].to;
            if (reached == sides[first].from)
                break;
            for (const std::size_t candidate : leaving[reached])
                if (!walked[candidate]) {
                    next = candidate;
                    break;
                }
        }
        for (WallLine &line : WallsOfWalk(walk, doors))
            outlines.push_back(std::move(line));
    }
    return outlines;
}

// The walls between two buildings side by side, each straight run once: the upright ones column
// boundary by column boundary, then the level ones row boundary by row boundary.
std::vector<WallLine> SharedWalls(const BuildingGrid &grid)
{
    std::vector<WallLine> walls;
    const auto addRuns = [&walls](int lines, int length, auto shared, auto corner) {
        for (int line = 1; line < lines; ++line) {
            int start = -1;
            for (int along = 0; along <= length; ++along) {
                const bool sharing = along < length && shared(line, along);
                if (sharing && start < 0)
                    start = along;
                if (!sharing && start >= 0) {
                    walls.push_back({PointOf(corner(line, start)), PointOf(corner(line, along))});
                    start = -1;
                }
            }
        }
    };
    addRuns(
        kMapColumns, kMapRows, [&grid](int x, int row) { return grid[x - 1][row] && grid[x][row]; },
        [](int x, int y) {
            return Corner{x, y};
        });
    addRuns(
        kMapRows, kMapColumns,
        [&grid](int y, int column) { return grid[column][y - 1] && grid[column][y]; },
        [](int y, int x) {
            return Corner{x, y};
        });
    return walls;
}

// The side of each building that gets a door, clockwise: the first, in the order above, right,
// below, left, onto a street cell, else the first onto a free lot; none when every side is walled
// in. Buildings rows top to bottom, each left to right.
std::vector<Side> DoorSides(const MapCodes &codes, const BuildingGrid &grid)
{
    std::vector<Side> doors;
    for (int row = 0; row < kMapRows; ++row)
        for (int column = 0; column < kMapColumns; ++column) {
            if (!grid[column][row])
                continue;
            for (const std::int16_t open : {kStreetIcon, kFreeLot}) {
                const std::array<Side, 4> sides = SidesOf(column, row);
                const auto door = std::find_if(sides.begin(), sides.end(), [&](const Side &side) {
                    return OnMap(side.acrossColumn, side.acrossRow) &&
                           !grid[side.acrossColumn][side.acrossRow] &&
                           codes[side.acrossColumn][side.acrossRow] == open;
                });
                if (door != sides.end()) {
                    doors.push_back(*door);
                    break;
                }
            }
        }
    return doors;
}

} // namespace

BuildingWalls WallsOfBuildings(const MapCodes &codes, std::span<const BuildingRecord> records)
{
    const BuildingGrid grid = BuildingGridOf(codes, records);
    const std::vector<Side> doorSides = DoorSides(codes, grid);
    BuildingWalls walls{Outlines(grid, doorSides), {}};
    for (const Side &side : doorSides)
        // Along the edge left to right or top to bottom, whichever side it is.
        walls.doors.push_back(DoorOn(std::min(side.from, side.to), std::max(side.from, side.to)));
    for (WallLine &shared : SharedWalls(grid))
        walls.walls.push_back(std::move(shared));
    return walls;
}

} // namespace street
