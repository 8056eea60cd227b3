#include "street/vttwalls.h"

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
        // The street above comes first, though there is street on every side.
        WallsCase{"alone_with_street_all_round",
                  {"KJJJK", "KJAJK", "KJJJK"},
                  {},
                  {{Square(2, 1)}, {{{2.5, 1}, {{{2.25, 1}, {2.75, 1}}}, 0}}}},
        // One outline round both, and the wall between them once.
        WallsCase{
            "two_neighbours_share_a_wall",
            {"KKKKK", "KBCKK", "KJJKK"},
            {},
            {{{{1, 1}, {3, 1}, {3, 2}, {1, 2}, {1, 1}}, {{2, 1}, {2, 2}}},
             {{{1.5, 2}, {{{1.25, 2}, {1.75, 2}}}, 0}, {{2.5, 2}, {{{2.25, 2}, {2.75, 2}}}, 0}}}},
        WallsCase{"no_street_beside_it_has_no_door",
                  {"KKKK", "KKDK", "KKKK", "JJJJ"},
                  {},
                  {{Square(2, 1)}, {}}},
        // The map's edge is a wall like any other; the street is found to the right.
        WallsCase{"at_the_map_edge",
                  {"HJ", "KK"},
                  {},
                  {{Square(0, 0)}, {{{1, 0.5}, {{{1, 0.25}, {1, 0.75}}}, kUpright}}}},
        WallsCase{"street_on_the_left_only",
                  {"", "", "", "", "", "", "", "", "KKKKKKKKKKKKKKKKJI"},
                  {},
                  {{Square(17, 8)}, {{{17, 8.5}, {{{17, 8.25}, {17, 8.75}}}, kUpright}}}},
        // A building whose type shows no icon still stands on its lot: it is walled too.
        WallsCase{"a_building_drawn_as_a_lot",
                  {"KKK", "KJK"},
                  {{"BA", "Stable", "", ""}},
                  {{Square(1, 0)}, {{{1.5, 1}, {{{1.25, 1}, {1.75, 1}}}, 0}}}},
        // Letters "A" to "I" are buildings, the street "J" and the lots "K" and "L" are not,
        // unless a record stands on them.
        WallsCase{"buildings_are_letters_A_to_I_and_records",
                  {"AIJKL"},
                  {{"EA", "Stable", "", ""}},
                  {{{{0, 0}, {2, 0}, {2, 1}, {0, 1}, {0, 0}}, Square(4, 0), {{1, 0}, {1, 1}}},
                   {{{2, 0.5}, {{{2, 0.25}, {2, 0.75}}}, kUpright}}}},
        // Two buildings touching at a corner share no wall: each has its own outline.
        WallsCase{"touching_at_a_corner", {"AK", "KA"}, {}, {{Square(0, 0), Square(1, 1)}, {}}},
        // A ring round a courtyard: an outline outside, one inside, and the walls between the
        // eight buildings.
        WallsCase{"a_courtyard",
                  {"AAA", "AKA", "AAA"},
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

} // namespace
} // namespace testing
} // namespace street
