#include "street/basemap.h"
#include "street/iconclass.h"
#include "street/random.h"
#include "street/street.h"
#include "tests/support/street/edit_state.h"
#include "tests/support/street/fake_host.h"
#include "tests/support/street/street_data_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace street::testing {
namespace {

using Kind = HostCall::Kind;

// Types drawn by 1d3: Shop, Temple or Warehouse, so that a reroll changes what it can.
DataFileBuilder RolledStreetData()
{
    DataFileBuilder data = FixedStreetData();
    data.table("[Ward0]", "1d2", {R"(1,1,"B")", R"(2,2,"C")"});
    data.table("[Function]", "1d3",
               {R"(1,1,"Shop","Temple","Warehouse")", R"(2,2,"Temple","Warehouse","Shop")",
                R"(3,3,"Warehouse","Shop","Temple")"});
    data.table("[Condition]", "1d2", {R"(1,1,"Clean")", R"(2,2,"Worn")"});
    return data;
}

class ShapeTest : public ::testing::Test {
protected:
    ShapeTest()
    {
        street.setDataFilePath(RolledStreetData().write());
        EditState(street, [](StreetState &state) { state.MapRows = kTypicalMap; });
        host.countText = "5";
        Random().seed(11);
        street.Generate();
        host.calls.clear();
    }

    FakeHost host;
    Street street{host};
};

TEST_F(ShapeTest, RerollDrawsAsGenerateDrawsAndKeepsTheLot)
{
    const BuildingRecord before = street.buildings()[2];
    Random().seed(99);
    street.rerollBuilding(2);
    const BuildingRecord rerolled = street.buildings()[2];

    // Generate's first draws are its first building's record.
    FakeHost other;
    other.countText = "1";
    Street fresh{other};
    fresh.setDataFilePath(street.dataFilePath());
    EditState(fresh, [](StreetState &state) { state.MapRows = kTypicalMap; });
    Random().seed(99);
    fresh.Generate();

    EXPECT_EQ(rerolled.Type, fresh.buildings()[0].Type);
    EXPECT_EQ(rerolled.Description, fresh.buildings()[0].Description);
    EXPECT_EQ(rerolled.Location, before.Location);
    const std::string expectedNotes = rerolled.Type == "Shop"        ? "Lamps"
                                      : rerolled.Type == "Warehouse" ? "Lamps Oil"
                                                                     : "Temple to the Moon";
    EXPECT_EQ(rerolled.Notes, expectedNotes);

    const int column = before.Location[0] - 'A';
    const int row = before.Location[1] - 'A';
    const int icon = IconCodeForType(rerolled.Type);
    const std::vector<HostCall> expectedCalls{
        {Kind::DrawCell, column, row, icon}, {Kind::RefreshMap}, {Kind::PublishMap}};
    EXPECT_EQ(host.calls, expectedCalls);
    EXPECT_EQ(street.mapCells()[column][row], icon);
}

TEST_F(ShapeTest, FailedRerollReportsAndLeavesTheBuildingAsItWas)
{
    // The class drawn second has no table: the draw fails after the ward and class dice.
    street.setDataFilePath(RolledStreetData().remove("[CLASS C]").write());
    street.setKept(2, true);
    const StreetState before = street.state();
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        Random().seed(seed);
        street.rerollBuilding(2);
        if (!host.reports().empty())
            break;
        EditState(street, [&](StreetState &state) { state = before; });
        host.calls.clear();
    }
    ASSERT_FALSE(host.reports().empty());
    const std::string report = host.reports().back();
    EXPECT_TRUE(report.starts_with("Error: ") && report.ends_with(" has occured.")) << report;
    EXPECT_EQ(street.state(), before);
    for (const HostCall &call : host.calls)
        EXPECT_EQ(call.kind, Kind::Report); // nothing drawn
}

struct KeepCase {
    const char *name;
    const char *countText;
    int buildings; // in the street after the generation
    const char *countShownAfter;
};

class KeepTest : public ShapeTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(KeepTest, KeptBuildingsStayFirstAndOnlyTheRestIsDrawn)
{
    // A kept building drawn as a free lot (a Tavern) still takes its lot from new buildings.
    EditState(street, [](StreetState &state) { state.Buildings[3].Type = "Tavern"; });
    street.setKept(3, true);
    street.setKept(1, true);
    const BuildingRecord first = street.buildings()[1];
    const BuildingRecord second = street.buildings()[3];
    host.countText = GetParam().countText;
    const std::uint64_t drawsAtStart = Random().drawCount();
    std::uint64_t drawsBeforeBuildMap = 99;
    const int newBuildings = GetParam().buildings - 2;
    const int firstBuildMapYield = host.yields + newBuildings + 1;
    host.onYield = [&](int yieldNumber) {
        if (yieldNumber == firstBuildMapYield)
            drawsBeforeBuildMap = Random().drawCount() - drawsAtStart;
    };

    street.Generate();

    EXPECT_TRUE(host.reports().empty());
    EXPECT_EQ(host.countText, GetParam().countShownAfter);
    EXPECT_EQ(street.buildings()[0], first);
    EXPECT_EQ(street.buildings()[1], second);
    EXPECT_EQ(drawsBeforeBuildMap, 3u * newBuildings); // the ward, function and condition dice
    for (int index = 0; index < kBuildingSlots; ++index)
        EXPECT_EQ(street.state().Kept[index], index < 2) << index;
    for (int index = 2; index < GetParam().buildings; ++index) {
        const std::string &location = street.buildings()[index].Location;
        EXPECT_NE(location, first.Location);
        EXPECT_NE(location, second.Location);
        EXPECT_EQ(location.size(), 2u);
    }
    const int column = first.Location[0] - 'A';
    const int row = first.Location[1] - 'A';
    EXPECT_EQ(host.picture[column][row], street.mapCells()[column][row]);
    EXPECT_NE(host.picture[column][row], kFreeLot);
}

INSTANTIATE_TEST_SUITE_P(Counts, KeepTest,
                         ::testing::Values(KeepCase{"BelowTheKept", "1", 2, "2"},
                                           KeepCase{"EqualToTheKept", "2", 2, "2"},
                                           KeepCase{"AboveTheKept", "6", 6, "6"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(KeepLot, NoNewBuildingStandsOnAKeptLotEvenWhenItLooksFree)
{
    // Two free lots, AA and BA; the kept Tavern on AA is drawn as a free lot.
    const std::string data = RolledStreetData().write();
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        FakeHost host;
        host.countText = "2";
        Street street{host};
        street.setDataFilePath(data);
        EditState(street, [](StreetState &state) {
            state.MapRows.fill(std::string(kMapColumns, 'J'));
            state.MapRows[0] = "KK" + std::string(kMapColumns - 2, 'J');
            state.Buildings[0] = {"AA", "Tavern", "Small Clean", "Cosy"};
            state.Kept[0] = true;
        });
        Random().seed(seed);
        street.Generate();
        EXPECT_EQ(street.buildings()[0], (BuildingRecord{"AA", "Tavern", "Small Clean", "Cosy"}));
        EXPECT_EQ(street.buildings()[1].Location, "BA") << "seed " << seed;
    }
}

TEST(KeepNothing, GenerateDrawsTheSameStreetAsBefore)
{
    // Keeping and letting go again leaves no trace on the next street.
    const std::string data = RolledStreetData().write();
    const auto generate = [&](bool keepAndRelease) {
        FakeHost host;
        Street street{host};
        street.setDataFilePath(data);
        EditState(street, [](StreetState &state) { state.MapRows = kTypicalMap; });
        if (keepAndRelease) {
            street.setKept(4, true);
            street.setKept(4, false);
        }
        Random().seed(5);
        street.Generate();
        return std::pair(street.state(), host.calls);
    };
    EXPECT_EQ(generate(true), generate(false));
}

struct MoveCase {
    const char *name;
    int index;
    int column;
    int row;
    bool moves;
};

class MoveTest : public ShapeTest, public ::testing::WithParamInterface<MoveCase> {
protected:
    MoveTest()
    {
        // Building 0 on AA and building 1 on CA, both free lots of the base map.
        EditState(street, [](StreetState &state) {
            for (int index = 0; index < kBuildingSlots; ++index)
                state.Buildings[index].Location = index < 2 ? "" : "  ";
            state.Buildings[0] = {"AA", "Shop", "Busy Clean", "Lamps"};
            state.Buildings[1] = {"CA", "Temple", "Quiet Worn", ""};
            for (int column = 0; column < kMapColumns; ++column)
                for (int row = 0; row < kMapRows; ++row)
                    state.MapCells[column][row] = BaseMapCode(state.MapRows, column, row);
            state.MapCells[0][0] = 1;
            state.MapCells[2][0] = 2;
        });
    }
};

TEST_P(MoveTest, MovesOnlyOntoAFreeLotNoBuildingTakes)
{
    const MoveCase &move = GetParam();
    const StreetState before = street.state();

    EXPECT_EQ(street.moveBuilding(move.index, move.column, move.row), move.moves);

    if (!move.moves) {
        EXPECT_EQ(street.state(), before);
        EXPECT_TRUE(host.calls.empty());
        return;
    }
    EXPECT_EQ(street.buildings()[0].Location, LocationCode(move.column, move.row));
    EXPECT_EQ(street.mapCells()[0][0], kFreeLot);
    EXPECT_EQ(street.mapCells()[move.column][move.row], 1);
    EXPECT_EQ(host.picture[0][0], kFreeLot);
    EXPECT_EQ(host.picture[move.column][move.row], 1);
    EXPECT_EQ(host.calls.back(), HostCall(Kind::PublishMap));
    EXPECT_TRUE(host.reports().empty());
}

INSTANTIATE_TEST_SUITE_P(Lots, MoveTest,
                         ::testing::Values(MoveCase{"OntoAFreeLot", 0, 3, 0, true},
                                           MoveCase{"OntoAnotherBuilding", 0, 2, 0, false},
                                           MoveCase{"OntoItsOwnLot", 0, 0, 0, false},
                                           MoveCase{"OntoAStreet", 0, 1, 0, false},
                                           MoveCase{"OntoABaseMapIcon", 0, 4, 1, false},
                                           MoveCase{"OffTheMapLeft", 0, -1, 0, false},
                                           MoveCase{"OffTheMapRight", 0, kMapColumns, 0, false},
                                           MoveCase{"OffTheMapBelow", 0, 0, kMapRows, false},
                                           MoveCase{"ABuildingBeyondTheCount", 6, 3, 0, false},
                                           MoveCase{"AnUnplacedBuilding", 2, 3, 0, false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace street::testing
