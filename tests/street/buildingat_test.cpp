#include "street/buildingat.h"

#include <gtest/gtest.h>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace street::testing {
namespace {

struct BuildingAtCase {
    const char *name;
    std::vector<std::string> locations; // of the records, in the street's order
    std::size_t scanned;                // how many of them the caller passes
    const char *cell;
    std::optional<int> expected;
};

class BuildingAtTest : public ::testing::TestWithParam<BuildingAtCase> {};

TEST_P(BuildingAtTest, FindsTheFirstRecordOfTheStreetOnTheCell)
{
    const BuildingAtCase &c = GetParam();
    std::vector<BuildingRecord> records;
    for (const std::string &location : c.locations)
        records.push_back({location, "Inn", "Plain", ""});
    EXPECT_EQ(BuildingAt(std::span(records).first(c.scanned), c.cell), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuildingAtTest,
    ::testing::Values(BuildingAtCase{"alone", {"AA", "JE", "RI"}, 3, "JE", 1},
                      // A list may stand two buildings on one lot: the first one answers.
                      BuildingAtCase{"two_on_one_lot", {"AB", "JE", "JE"}, 3, "JE", 1},
                      BuildingAtCase{"no_building_there", {"AA", "JE"}, 2, "CC", std::nullopt},
                      // Records past the street's last building stand nowhere.
                      BuildingAtCase{
                          "beyond_the_street", {"AA", "JE", "CC"}, 2, "CC", std::nullopt},
                      BuildingAtCase{"empty_street", {"AA"}, 0, "AA", std::nullopt},
                      // An unplaced building's two blanks name no cell, nor does case differ.
                      BuildingAtCase{"case_counts", {"je", "  "}, 2, "JE", std::nullopt}),
    [](const ::testing::TestParamInfo<BuildingAtCase> &info) { return info.param.name; });

} // namespace
} // namespace street::testing
