/*
 * Checks Generate from the count box to the placed street: each counted entry is drawn from the
 * ward, class, function and condition tables, and then BuildMap places the buildings and draws the
 * map. Every entry starts as the kUntouched record and the map as kTypicalMap, with a fixed seed,
 * so the tests can tell which entries a generation wrote. The FakeHost records each call and
 * yield. Its onYield and onWardSelected hooks let a test start another generation, or throw
 * Abandoned, partway through, to check re-entry and unwinding. Failures must reach the host as
 * reports, with the busy pointer restored and no map published where the tests expect none.
 */
#include "street/failure.h"
#include "street/random.h"
#include "street/street.h"
#include "tests/support/street/edit_state.h"
#include "tests/support/street/fake_host.h"
#include "tests/support/street/param_name.h"
#include "tests/support/street/street_data_fixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace street::testing {
namespace {

using street_test::ParamName;

using Kind = HostCall::Kind;

// No table in the test data produces these texts, so an entry equal to this record was never
// written by a generation.
const BuildingRecord kUntouched{"ZZ", "Old type", "Old description", "Old notes"};

class GenerateTest : public ::testing::Test {
protected:
    GenerateTest()
    {
        EditState(street, [&](StreetState &state) {
            state.MapRows = kTypicalMap;
            state.Buildings.fill(kUntouched);
        });
        Random().seed(7);
    }
    void use(const DataFileBuilder &data) { street.setDataFilePath(data.write()); }
    // Counts the entries from first to the last slot that still hold the sentinel, which shows how
    // far a generation wrote.
    int untouchedFrom(int first) const
    {
        int untouched = 0;
        for (int index = first; index < kBuildingSlots; ++index)
            untouched += street.buildings()[index] == kUntouched ? 1 : 0;
        return untouched;
    }

    FakeHost host;
    Street street{host};
};

struct CountCase {
    const char *countText;
    int buildings;
};

class GenerateCountTest : public GenerateTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(GenerateCountTest, FillsExactlyTheCountedEntriesWithFourDrawsEach)
{
    // Each of the four tables draws one value, so the generation's draws are counted apart from
    // the lot draws that BuildMap makes after its first yield.
    auto data = FixedStreetData();
    // With single rows and 1d1 dice, every draw has one possible result, so each building should
    // come out as a Shop described "Busy Clean".
    data.single("[Ward0]", "B", "1d1").single("[CLASS B]", "Busy", "1d1");
    data.table("[Function]", "1d1", {R"(1,100,"Shop","Temple","Warehouse")"});
    data.single("[Condition]", "Clean", "1d1");
    use(data);
    host.countText = GetParam().countText;
    const int buildings = GetParam().buildings;
    const std::uint64_t drawsAtStart = Random().drawCount();
    std::uint64_t drawsBeforeBuildMap = 0;
    // Yield buildings + 1 is the first one after the last building is drawn, so draws counted up
    // to then belong to the generation and not to BuildMap's lot draws.
    host.onYield = [&](int yieldNumber) {
        if (yieldNumber == buildings + 1)
            drawsBeforeBuildMap = Random().drawCount() - drawsAtStart;
    };

    street.Generate();

    EXPECT_EQ(drawsBeforeBuildMap, 4u * buildings);
    for (int index = 0; index < buildings; ++index) {
        const BuildingRecord &building = street.buildings()[index];
        EXPECT_EQ(building.Type, "Shop");
        EXPECT_EQ(building.Description, "Busy Clean");
        EXPECT_EQ(building.Notes, "Lamps");
        EXPECT_NE(building.Location, "  ") << "building " << index << " was not placed";
    }
    EXPECT_EQ(untouchedFrom(buildings), kBuildingSlots - buildings);
    EXPECT_TRUE(host.reports().empty());
    EXPECT_EQ(host.outline(), (std::vector{Kind::BusyPointer, Kind::PublishMap, Kind::RefreshMap,
                                           Kind::RestorePointer}));
    // There is one yield per building and one per map column, and every cell is drawn three times
    // in one generation.
    EXPECT_EQ(host.count(Kind::Yield), buildings + kMapColumns);
    EXPECT_EQ(host.count(Kind::DrawCell), 3 * kMapColumns * kMapRows);
}

// "2.5" gives last index 2, so entries 0 to 2 are filled; "-3", "" and "abc" give -1 or less and
// fill nothing.
INSTANTIATE_TEST_SUITE_P(CountBox, GenerateCountTest,
                         ::testing::Values(CountCase{"7", 7}, CountCase{"0", 0}, CountCase{"-3", 0},
                                           CountCase{"", 0}, CountCase{"abc", 0},
                                           CountCase{"2.5", 3}, CountCase{"3.5", 3},
                                           CountCase{"30", 30}),
                         [](const auto &info) { return ParamName(info.param.countText); });

TEST_F(GenerateTest, CountBeyondTheListFillsAllEntriesThenFailsWithoutRebuildingTheMap)
{
    use(FixedStreetData());
    // "34" asks for last index 33, one past slot 32. Entries 0 to 32 are filled first and the
    // failure comes after them, so BuildMap never runs and every building keeps a blank location.
    host.countText = "34";

    street.Generate();

    for (const BuildingRecord &building : street.buildings())
        EXPECT_EQ(building, (BuildingRecord{"  ", "Shop", "Busy Clean", ""}));
    ASSERT_EQ(host.reports().size(), 1u);
    EXPECT_EQ(host.reports()[0],
              "Error: subscript out of range: building index 33 is outside 0 to 32 has occured.");
    EXPECT_EQ(host.outline(), (std::vector{Kind::BusyPointer, Kind::RestorePointer, Kind::Report}));
    EXPECT_EQ(host.count(Kind::DrawCell), 0);
}

TEST_F(GenerateTest, CountThatOverflowsIsTheGenerationsFailure)
{
    use(FixedStreetData());
    host.countText = "-99999";

    street.Generate();

    // The overflow comes before any entry is written, so every slot still holds the sentinel.
    EXPECT_EQ(untouchedFrom(0), kBuildingSlots);
    EXPECT_EQ(host.outline(), (std::vector{Kind::BusyPointer, Kind::RestorePointer, Kind::Report}));
}

TEST_F(GenerateTest, MissingWardSectionFailsAtTheFirstBuildingAndChangesNothing)
{
    use(FixedStreetData());
    street.setCurrentWard(3);

    street.Generate();

    EXPECT_EQ(untouchedFrom(0), kBuildingSlots);
    ASSERT_EQ(host.reports().size(), 1u);
    EXPECT_TRUE(host.reports()[0].starts_with("Error: "));
    EXPECT_TRUE(host.reports()[0].ends_with(" has occured."));
    EXPECT_EQ(host.count(Kind::DrawCell), 0);
    EXPECT_EQ(host.count(Kind::PublishMap), 0);
}

TEST_F(GenerateTest, AWardWithoutATableIsReportedWithTheWardsTheFileNames)
{
    use(FixedStreetData());
    street.setCurrentWard(2);
    street.Generate();
    ASSERT_EQ(host.reports().size(), 1u);
    EXPECT_NE(host.reports()[0].find("without finding \"[Ward2]\"; the file names 2 wards: 0 "
                                     "\"Dock\", 1 \"Market\" has occured."),
              std::string::npos)
        << host.reports()[0];

    // A named ward whose table is missing is named all the same.
    use(FixedStreetData().remove("[Ward1]"));
    street.setCurrentWard(1);
    // Calls are cleared so that the next check sees only the second generation's report.
    host.clearCalls();
    street.Generate();
    ASSERT_EQ(host.reports().size(), 1u);
    EXPECT_NE(host.reports()[0].find("\"[Ward1]\"; the file names 2 wards"), std::string::npos)
        << host.reports()[0];
}

struct ClassCodeCase {
    const char *name;
    const char *wardRow; // the ward table's one row
    const char *type;
    const char *description;
    int lookupReports; // LookupTable's own reports; the generation goes on
};

class GenerateClassCodeTest : public GenerateTest,
                              public ::testing::WithParamInterface<ClassCodeCase> {};

TEST_P(GenerateClassCodeTest, FirstCharacterPicksTheFunctionColumnAndTrimmedCodeTheClass)
{
    auto data = FixedStreetData();
    // 0d1+1 always gives 1, so the single row covering 1 to 100 is picked every time.
    data.table("[Ward0]", "0d1+1", {GetParam().wardRow});
    data.single("[CLASS A]", "Ancient").single("[CLASS E]", "Empty");
    use(data);
    host.countText = "1";

    street.Generate();

    EXPECT_EQ(street.buildings()[0].Type, GetParam().type);
    EXPECT_EQ(street.buildings()[0].Description, GetParam().description);
    EXPECT_EQ(host.reports().size(), static_cast<std::size_t>(GetParam().lookupReports));
    EXPECT_EQ(host.count(Kind::PublishMap), 1);
    EXPECT_EQ(host.count(Kind::RefreshMap), 1);
}

INSTANTIATE_TEST_SUITE_P(
    ClassCodes, GenerateClassCodeTest,
    ::testing::Values(ClassCodeCase{"B", R"(1,100,"B")", "Shop", "Busy Clean", 0},
                      ClassCodeCase{"C", R"(1,100,"C")", "Temple", "Quiet Clean", 0},
                      ClassCodeCase{"D", R"(1,100,"D")", "Warehouse", "Grand Clean", 0},
                      ClassCodeCase{"E_IsAlwaysEmpty", R"(1,100,"E")", "", "Empty Clean", 0},
                      ClassCodeCase{"A_ColumnBelowZero", R"(1,100,"A")", "", "Ancient Clean", 1},
                      ClassCodeCase{"LeadingBlank", R"(1,100," C")", "", "Quiet Clean", 1},
                      ClassCodeCase{"TrailingBlank", R"(1,100,"D ")", "Warehouse", "Grand Clean",
                                    0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(GenerateTest, EmptyClassCodeFailsAfterTheFunctionDiceAreRolled)
{
    auto data = FixedStreetData();
    data.table("[Ward0]", "0d1+1", {R"(1,100,"")"});
    data.single("[CLASS ]", "Nameless");
    data.table("[Function]", "3d6", {R"(1,100,"Shop","Temple","Warehouse")"});
    use(data);
    host.countText = "2";
    const std::uint64_t drawsAtStart = Random().drawCount();

    street.Generate();

    // The whole count is three draws: the 3d6 Function roll, with none from the 0d1+1 ward roll.
    // This shows the function dice are rolled before the empty code fails the first of the two
    // buildings.
    EXPECT_EQ(Random().drawCount() - drawsAtStart, 3u);
    EXPECT_EQ(untouchedFrom(0), kBuildingSlots);
    EXPECT_EQ(
        host.reports(),
        std::vector<std::string>{
            "Error: invalid argument: the class code drawn from [Ward0] is empty has occured."});
    EXPECT_EQ(host.count(Kind::DrawCell), 0);
}

TEST_F(GenerateTest, RollBeyondTheConditionTableLeavesTheClassTextAndOneBlank)
{
    auto data = FixedStreetData();
    // 0d1+50 always rolls 50, past the only row (1 to 10). The description keeps the class text
    // and its blank, and each of the two buildings adds one report while the generation goes on.
    data.table("[Condition]", "0d1+50", {R"(1,10,"Clean")"});
    use(data);
    host.countText = "2";

    street.Generate();

    EXPECT_EQ(street.buildings()[0].Description, "Busy ");
    EXPECT_EQ(street.buildings()[1].Description, "Busy ");
    EXPECT_EQ(host.reports().size(), 2u);
    EXPECT_EQ(host.count(Kind::PublishMap), 1);
}

TEST_F(GenerateTest, WardChosenDuringAYieldGeneratesInsideAndTheOuterGenerationKeepsItsLast)
{
    use(FixedStreetData());
    host.countText = "3";
    // Choosing a ward runs a full two-building generation inside the outer one while the outer
    // generation is still drawing.
    host.onWardSelected = [&](int index) {
        street.setCurrentWard(static_cast<std::int16_t>(index));
        host.countText = "2";
        street.Generate();
    };
    host.onYield = [&](int yieldNumber) {
        if (yieldNumber == 2)
            host.selectWard(1);
    };

    street.Generate();

    // The inner street (ward 1, two buildings) overwrote entry 0; the outer one went on with
    // indices 1 and 2 in ward 1, and its BuildMap placed the two buildings the box now counts.
    for (int index = 0; index < 2; ++index) {
        EXPECT_EQ(street.buildings()[index].Type, "Temple");
        EXPECT_EQ(street.buildings()[index].Notes, "Temple to the Moon");
        EXPECT_NE(street.buildings()[index].Location, "  ");
    }
    // Entry 2 was drawn by the outer generation in ward 1, but BuildMap placed only the two
    // buildings the box now counts, so its location stays blank.
    EXPECT_EQ(street.buildings()[2], (BuildingRecord{"  ", "Temple", "Quiet Clean", ""}));
    EXPECT_EQ(untouchedFrom(3), kBuildingSlots - 3);
    EXPECT_TRUE(host.reports().empty());
    EXPECT_EQ(host.outline(),
              (std::vector{Kind::BusyPointer, Kind::SelectWard, Kind::BusyPointer, Kind::PublishMap,
                           Kind::RefreshMap, Kind::RestorePointer, Kind::PublishMap,
                           Kind::RefreshMap, Kind::RestorePointer}));
}

TEST_F(GenerateTest, GenerationDuringMapBuildingLeavesEveryBuildingOnAFreeLotOfTheBaseMap)
{
    use(FixedStreetData());
    host.countText = "3";
    host.onYield = [&](int yieldNumber) {
        // Yields 1 to 3 belong to the three buildings, so yield 8 is BuildMap's fifth, just before
        // it decodes column 4.
        if (yieldNumber == 3 + 5) { // the yield before BuildMap decodes column 4
            street.setCurrentWard(1);
            street.Generate();
        }
    };

    street.Generate();

    for (int index = 0; index < 3; ++index) {
        const BuildingRecord &building = street.buildings()[index];
        EXPECT_EQ(building.Type, "Temple");
        ASSERT_EQ(building.Location.size(), 2u);
        // Both letters count from 'A', so "CE" means column 2, row 4.
        const int column = building.Location[0] - 'A';
        const int row = building.Location[1] - 'A';
        // Every building must sit on a 'K' lot of the base map, which the placed cell then marks
        // with code 2, even though a whole generation ran in the middle of BuildMap.
        EXPECT_EQ(kTypicalMap[row][column], 'K') << building.Location;
        EXPECT_EQ(street.mapCells()[column][row], 2) << building.Location;
    }
    EXPECT_TRUE(host.reports().empty());
    EXPECT_EQ(host.count(Kind::PublishMap), 2);
}

class GenerateAbandonedTest : public GenerateTest, public ::testing::WithParamInterface<int> {};

TEST_P(GenerateAbandonedTest, WindowGoingAwayUnwindsThroughEveryTrapWithoutAReport)
{
    use(FixedStreetData());
    host.countText = "3";
    host.onYield = [&](int yieldNumber) {
        if (yieldNumber == GetParam())
            throw Abandoned{};
    };

    // Abandoned passes out of Generate untouched: no report is made, the pointer is not restored,
    // and no map is published.
    EXPECT_THROW(street.Generate(), Abandoned);

    EXPECT_TRUE(host.reports().empty());
    EXPECT_EQ(host.count(Kind::RestorePointer), 0);
    EXPECT_EQ(host.count(Kind::PublishMap), 0);
}

// Yields 1 to 3 come from the generation, 4 to 21 from BuildMap's columns.
INSTANTIATE_TEST_SUITE_P(AtYield, GenerateAbandonedTest, ::testing::Values(1, 3, 4, 21),
                         [](const auto &info) { return "yield" + std::to_string(info.param); });

} // namespace
} // namespace street::testing
