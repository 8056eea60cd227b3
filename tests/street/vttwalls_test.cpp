#include "street/vttwalls.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace street {

// Points read as (x, y) in a failure's message.
void PrintTo(const GridPoint &point, std::ostream *out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}

namespace testing {
namespace {

// The map's codes from its top rows as base map letters; the rest of the map is free lots "K".
MapCodes CodesOf(const std::vector<std::string> &rows)
{
    MapCodes codes;
    for (int column = 0; column < kMapColumns; ++column)
        for (int row = 0; row < kMapRows; ++row) {
            const bool given = static_cast<std::size_t>(row) < rows.size() &&
                               static_cast<std::size_t>(column) < rows[row].size();
            codes[column][row] = static_cast<std::int16_t>((given ? rows[row][column] : 'K') - 'A');
        }
    return codes;
}

WallLine Square(double x, double y)
{
    return {{x, y}, {x + 1, y}, {x + 1, y + 1}, {x, y + 1}, {x, y}};
}

constexpr double kUpright = std::numbers::pi / 2;

struct WallsCase {
    const char *name;
    std::vector<std::string> rows;
    std::vector<BuildingRecord> records;
    BuildingWalls expected;
};

class WallsOfBuildingsTest : public ::testing::TestWithParam<WallsCase> {};

TEST_P(WallsOfBuildingsTest, WallsEveryBuildingAndDoorsItToTheStreet)
{
    const WallsCase &c = GetParam();
    const BuildingWalls walls = WallsOfBuildings(CodesOf(c.rows), c.records);
    EXPECT_EQ(walls.walls, c.expected.walls);
    EXPECT_EQ(walls.doors, c.expected.doors);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WallsOfBuildingsTest,
    ::testing::Values(
        // The street above comes first, though there is street on every side; the door is a gap
        // the outline's one line ends at on both sides.
        WallsCase{"alone_with_street_all_round",
                  {"KJJJK", "KJAJK", "KJJJK"},
                  {},
                  {{{{2.75, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {2.25, 1}}},
                   {{{2.5, 1}, {{{2.25, 1}, {2.75, 1}}}, 0}}}},
        // One outline round both, open at both doors, and the wall between them once.
        WallsCase{
            "two_neighbours_share_a_wall",
            {"KKKKK", "KBCKK", "KJJKK"},
            {},
            {{{{2.25, 2}, {1.75, 2}},
              {{1.25, 2}, {1, 2}, {1, 1}, {3, 1}, {3, 2}, {2.75, 2}},
              {{2, 1}, {2, 2}}},
             {{{1.5, 2}, {{{1.25, 2}, {1.75, 2}}}, 0}, {{2.5, 2}, {{{2.25, 2}, {2.75, 2}}}, 0}}}},
        // Without a street beside it, the door opens onto a free lot.
        WallsCase{"no_street_beside_it_opens_onto_a_free_lot",
                  {"KKKK", "KKDK", "KKKK", "JJJJ"},
                  {},
                  {{{{2.75, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {2.25, 1}}},
                   {{{2.5, 1}, {{{2.25, 1}, {2.75, 1}}}, 0}}}},
        // Walled in by the map's edge and lots no token stands on: no door.
        WallsCase{"walled_in_on_every_side_has_no_door", {"AL", "LL"}, {}, {{Square(0, 0)}, {}}},
        // The map's edge is a wall like any other; the street is found to the right.
        WallsCase{"at_the_map_edge",
                  {"HJ", "KK"},
                  {},
                  {{{{1, 0.75}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 0.25}}},
                   {{{1, 0.5}, {{{1, 0.25}, {1, 0.75}}}, kUpright}}}},
        WallsCase{"street_on_the_left_comes_before_a_free_lot_above",
                  {"", "", "", "", "", "", "", "", "KKKKKKKKKKKKKKKKJI"},
                  {},
                  {{{{17, 8.25}, {17, 8}, {18, 8}, {18, 9}, {17, 9}, {17, 8.75}}},
                   {{{17, 8.5}, {{{17, 8.25}, {17, 8.75}}}, kUpright}}}},
        // A building whose type shows no icon still stands on its lot: it is walled too.
        WallsCase{"a_building_drawn_as_a_lot",
                  {"KKK", "KJK"},
                  {{"BA", "Stable", "", ""}},
                  {{{{1.25, 1}, {1, 1}, {1, 0}, {2, 0}, {2, 1}, {1.75, 1}}},
                   {{{1.5, 1}, {{{1.25, 1}, {1.75, 1}}}, 0}}}},
        // Letters "A" to "I" are buildings, the street "J" and the lots "K" and "L" are not,
        // unless a record stands on them.
        WallsCase{"buildings_are_letters_A_to_I_and_records",
                  {"AIJKL"},
                  {{"EA", "Stable", "", ""}},
                  {{{{2, 0.75}, {2, 1}, {0.75, 1}},
                    {{0.25, 1}, {0, 1}, {0, 0}, {2, 0}, {2, 0.25}},
                    {{5, 0.75}, {5, 1}, {4, 1}, {4, 0}, {5, 0}, {5, 0.25}},
                    {{1, 0}, {1, 1}}},
                   {{{0.5, 1}, {{{0.25, 1}, {0.75, 1}}}, 0},
                    {{2, 0.5}, {{{2, 0.25}, {2, 0.75}}}, kUpright},
                    {{5, 0.5}, {{{5, 0.25}, {5, 0.75}}}, kUpright}}}},
        // Two buildings touching at a corner share no wall: each has its own outline.
        WallsCase{"touching_at_a_corner",
                  {"AK", "KA"},
                  {},
                  {{{{1, 0.75}, {1, 1}, {0, 1}, {0, 0}, {1, 0}, {1, 0.25}},
                    {{1.75, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1}, {1.25, 1}}},
                   {{{1, 0.5}, {{{1, 0.25}, {1, 0.75}}}, kUpright},
                    {{1.5, 1}, {{{1.25, 1}, {1.75, 1}}}, 0}}}},
        // A ring round a courtyard no token stands on: an outline outside, one inside, and the
        // walls between the eight buildings.
        WallsCase{"a_courtyard",
                  {"AAAL", "ALAL", "AAAL", "LLLL"},
                  {},
                  {{{{0, 0}, {3, 0}, {3, 3}, {0, 3}, {0, 0}},
                    {{2, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 1}},
                    {{1, 0}, {1, 1}},
                    {{1, 2}, {1, 3}},
                    {{2, 0}, {2, 1}},
                    {{2, 2}, {2, 3}},
                    {{0, 1}, {1, 1}},
                    {{2, 1}, {3, 1}},
                    {{0, 2}, {1, 2}},
                    {{2, 2}, {3, 2}}},
                   {}}}),
    [](const ::testing::TestParamInfo<WallsCase> &info) { return info.param.name; });

bool OnSegment(GridPoint point, GridPoint a, GridPoint b)
{
    return std::min(a.x, b.x) <= point.x && point.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= point.y && point.y <= std::max(a.y, b.y) &&
           (a.x == b.x ? point.x == a.x : point.y == a.y);
}

// On a whole map: every door is a gap, no wall runs under it and a wall ends at each of its ends;
// every building beside a street cell or a free lot has a door on one of its sides.
TEST(WallsOfBuildings, EveryDoorIsAGapAndEveryBuildingThatCanHaveOneHasOne)
{
    const MapCodes codes =
        CodesOf({"KKKKKJKKKKKKJKKKLL", "KCKKKJKKKKKKJJJJJJ", "KKKKKJKKKKKKJKKKKK",
                 "KKKKKJKKMKKKJKKKKK", "JJJJJJJJJJJJJJJJJJ", "KKKKKJKKKKKKJKKKKK",
                 "NKKKKJKKKKKKJKKFKK", "KKKKKJJJJJJJJKKKKK", "LLKKKJKKKKOKJKKKPP"});
    std::vector<BuildingRecord> records;
    for (const char *location : {"GA", "HA", "EB", "AH", "GE", "HE", "HF", "RB", "QC", "RC"})
        records.push_back({location, "Shop", "", ""});
    const BuildingWalls walls = WallsOfBuildings(codes, records);
    for (const WallDoor &door : walls.doors) {
        SCOPED_TRACE(::testing::PrintToString(door.position));
        int ends = 0;
        for (const WallLine &line : walls.walls) {
            for (std::size_t i = 0; i + 1 < line.size(); ++i)
                EXPECT_FALSE(OnSegment(door.position, line[i], line[i + 1]));
            for (const GridPoint &end : {line.front(), line.back()})
                ends += end == door.bounds[0] || end == door.bounds[1];
        }
        EXPECT_EQ(ends, 2);
    }
    // The base map's buildings and the records' cells.
    std::array<std::array<bool, kMapRows>, kMapColumns> building{};
    for (int column = 0; column < kMapColumns; ++column)
        for (int row = 0; row < kMapRows; ++row)
            building[column][row] = codes[column][row] <= 8;
    for (const BuildingRecord &record : records)
        building[record.Location[0] - 'A'][record.Location[1] - 'A'] = true;
    std::size_t buildingsWithAWay = 0;
    for (int column = 0; column < kMapColumns; ++column)
        for (int row = 0; row < kMapRows; ++row) {
            bool open = false;
            for (const auto &[dc, dr] : {std::pair{0, -1}, {1, 0}, {0, 1}, {-1, 0}}) {
                const int c = column + dc;
                const int r = row + dr;
                open = open ||
                       (c >= 0 && c < kMapColumns && r >= 0 && r < kMapRows && !building[c][r] &&
                        (codes[c][r] == kStreetIcon || codes[c][r] == kFreeLot));
            }
            buildingsWithAWay += building[column][row] && open;
        }
    EXPECT_GT(buildingsWithAWay, records.size());
    EXPECT_EQ(walls.doors.size(), buildingsWithAWay);
}

} // namespace
} // namespace testing
} // namespace street
