#include "street/iconclass.h"
#include "street/random.h"
#include "street/street.h"
#include "tests/support/street/edit_state.h"
#include "tests/support/street/fake_host.h"
#include "tests/support/street/param_name.h"
#include "tests/support/street/street_data_fixture.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace street::testing {
namespace {

using street_test::ParamName;

using Kind = HostCall::Kind;

struct Cell {
    int column;
    int row;
};

Cell CellOf(const std::string &location)
{
    return {location.at(0) - 'A', location.at(1) - 'A'};
}

class BuildMapTest : public ::testing::Test {
protected:
    BuildMapTest()
    {
        EditState(street, [&](StreetState &state) { state.MapRows = kTypicalMap; });
        Random().seed(11);
    }
    void use(const DataFileBuilder &data) { street.setDataFilePath(data.write()); }
    // Records as generation leaves them: not yet placed, no notes.
    void setTypes(const std::vector<std::string> &types)
    {
        for (std::size_t index = 0; index < types.size(); ++index)
            EditState(street, [&](StreetState &state) {
                state.Buildings[index] = BuildingRecord{"  ", types[index], "Plain", ""};
            });
        host.countText = std::to_string(types.size());
    }
    void expectOnFreeLotOfBaseMap(const BuildingRecord &building)
    {
        ASSERT_EQ(building.Location.size(), 2u);
        const Cell cell = CellOf(building.Location);
        ASSERT_TRUE(cell.column >= 0 && cell.column < kMapColumns && cell.row >= 0 &&
                    cell.row < kMapRows)
            << building.Location;
        EXPECT_EQ(street.mapRows()[cell.row][cell.column], 'K') << building.Location;
    }

    FakeHost host;
    Street street{host};
};

struct PlacementCase {
    const char *type;
    std::int16_t iconCode;
    const char *notes;
};

class BuildMapPlacementTest : public BuildMapTest,
                              public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(BuildMapPlacementTest, TypeGivesTheIconOnAFreeLotAndTheNotes)
{
    use(FixedStreetData());
    setTypes({GetParam().type});

    street.BuildMap();

    const BuildingRecord &building = street.buildings()[0];
    EXPECT_EQ(IconCodeForType(building.Type), GetParam().iconCode);
    expectOnFreeLotOfBaseMap(building);
    const Cell cell = CellOf(building.Location);
    EXPECT_EQ(street.mapCells()[cell.column][cell.row], GetParam().iconCode);
    EXPECT_EQ(host.picture[cell.column][cell.row], GetParam().iconCode);
    EXPECT_EQ(building.Notes, GetParam().notes);
    EXPECT_EQ(building.Description, "Plain");
    EXPECT_TRUE(host.reports().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Types, BuildMapPlacementTest,
    ::testing::Values(
        PlacementCase{"Inn", 0, ""}, PlacementCase{"Shop", 1, "Lamps"},
        PlacementCase{"Temple", 2, "Temple to the Moon"}, PlacementCase{"Apartment", 3, ""},
        PlacementCase{"Office", 4, ""}, PlacementCase{"Warehouse", 5, "Lamps Oil"},
        PlacementCase{"Image Hall", 6, ""}, PlacementCase{"Dwelling", 7, ""},
        PlacementCase{"Residence", 8, ""},
        // The classification searches the whole type in the table's order, the
        // notes look only at its start.
        PlacementCase{"High Temple", 2, ""}, PlacementCase{"Temple Inn", 2, "Temple to the Moon"},
        PlacementCase{"Warehouse Shop", 1, "Lamps Oil"},
        PlacementCase{"Shopkeeper's Inn", 0, "Lamps"},
        PlacementCase{"Warden's Office", 4, "Lamps Oil"}, PlacementCase{"Shoemaker", 10, "Lamps"},
        // Case-sensitive: no "mage", no "Sho".
        PlacementCase{"Mage Tower", 10, ""}, PlacementCase{"shop", 10, ""},
        PlacementCase{"Tavern", 10, ""}, PlacementCase{"", 10, ""}),
    [](const auto &info) { return ParamName(info.param.type); });

TEST_F(BuildMapTest, RecordWithNotesKeepsThemAndDrawsNone)
{
    // Without a "[Goods]" section any goods draw would fail.
    use(FixedStreetData().remove("[Goods]"));
    setTypes({"Shop"});
    street.storeNotes(0, "Sells to the guild only");

    street.BuildMap();

    EXPECT_EQ(street.buildings()[0].Notes, "Sells to the guild only");
    expectOnFreeLotOfBaseMap(street.buildings()[0]);
    EXPECT_TRUE(host.reports().empty());
}

class BuildMapNoBuildingsTest : public BuildMapTest,
                                public ::testing::WithParamInterface<const char *> {};

TEST_P(BuildMapNoBuildingsTest, DecodesRedrawsAndPublishesWithoutTouchingARecord)
{
    use(FixedStreetData());
    setTypes({"Shop"});
    host.countText = GetParam();
    const std::uint64_t drawsAtStart = Random().drawCount();

    street.BuildMap();

    EXPECT_EQ(street.buildings()[0], (BuildingRecord{"  ", "Shop", "Plain", ""}));
    EXPECT_EQ(Random().drawCount(), drawsAtStart);
    for (int column = 0; column < kMapColumns; ++column) {
        for (int row = 0; row < kMapRows; ++row)
            EXPECT_EQ(street.mapCells()[column][row], kTypicalMap[row][column] - 'A');
    }
    EXPECT_EQ(host.outline(), std::vector{Kind::PublishMap});
    EXPECT_EQ(host.count(Kind::DrawCell), 2 * kMapColumns * kMapRows);
    EXPECT_EQ(host.count(Kind::Yield), kMapColumns);
}

INSTANTIATE_TEST_SUITE_P(CountBox, BuildMapNoBuildingsTest, ::testing::Values("0", "-3", "", "abc"),
                         [](const auto &info) { return ParamName(info.param); });

TEST_F(BuildMapTest, StepsRunInOrderAndTheMapIsPublishedAfterItsLastCell)
{
    use(FixedStreetData());
    setTypes({"Shop", "Temple"});

    street.BuildMap();

    // One yield, then that column's nine cells, for each column; then the redraw, then publish.
    std::vector<HostCall> expected;
    for (int column = 0; column < kMapColumns; ++column) {
        expected.push_back({Kind::Yield});
        for (int row = 0; row < kMapRows; ++row)
            expected.push_back({Kind::DrawCell, column, row, kTypicalMap[row][column] - 'A'});
    }
    for (int column = 0; column < kMapColumns; ++column) {
        for (int row = 0; row < kMapRows; ++row)
            expected.push_back({Kind::DrawCell, column, row, street.mapCells()[column][row]});
    }
    expected.push_back({Kind::PublishMap});
    EXPECT_EQ(host.calls, expected);
}

struct BadLetterCase {
    const char *name;
    int row;
    const char *rowText;
    int column;            // of the first bad character
    std::int16_t iconCode; // what it decodes to
};

class BuildMapBadLetterTest : public BuildMapTest,
                              public ::testing::WithParamInterface<BadLetterCase> {};

TEST_P(BuildMapBadLetterTest, StopsAtTheCellKeepingItsCodeAndTheOldCellsAfterIt)
{
    use(FixedStreetData());
    setTypes({"Shop"});
    const BadLetterCase &bad = GetParam();
    EditState(street, [&](StreetState &state) { state.MapRows[bad.row] = bad.rowText; });
    constexpr std::int16_t kOldCode = 7;
    for (int column = 0; column < kMapColumns; ++column) {
        for (int row = 0; row < kMapRows; ++row)
            EditState(street, [&](StreetState &state) { state.MapCells[column][row] = kOldCode; });
    }

    street.BuildMap();

    ASSERT_EQ(host.reports().size(), 1u);
    EXPECT_TRUE(host.reports()[0].starts_with("Error: "));
    EXPECT_TRUE(host.reports()[0].ends_with(" has occured in BuildMap."));
    EXPECT_EQ(host.outline(), (std::vector{Kind::RestorePointer, Kind::Report}));
    EXPECT_EQ(street.mapCells()[bad.column][bad.row], bad.iconCode);
    for (int column = 0; column < kMapColumns; ++column) {
        for (int row = 0; row < kMapRows; ++row) {
            const bool decoded = column < bad.column || (column == bad.column && row < bad.row);
            if (decoded) {
                EXPECT_EQ(street.mapCells()[column][row], street.mapRows()[row][column] - 'A');
            } else if (column != bad.column || row != bad.row) {
                EXPECT_EQ(street.mapCells()[column][row], kOldCode) << column << "," << row;
            }
        }
    }
    EXPECT_EQ(street.buildings()[0].Location, "  ");
}

INSTANTIATE_TEST_SUITE_P(
    BaseMap, BuildMapBadLetterTest,
    ::testing::Values(BadLetterCase{"LetterBeyondP", 3, "KJKKKZKKJKKKKKKKJK", 5, 'Z' - 'A'},
                      BadLetterCase{"LowerCase", 0, "KJKKKKKKJKKKKKKKJk", 17, 'k' - 'A'},
                      BadLetterCase{"BlankPaddingAShortRow", 8, "KJKKKKKKJKKK      ", 12,
                                    ' ' - 'A'},
                      BadLetterCase{"RowNeverLoaded", 0, "", 0, ' ' - 'A'}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(BuildMapTest, BadLetterIsReportedByBuildMapThenByTheGenerationWhenDrawMapMeetsIt)
{
    use(FixedStreetData());
    EditState(street, [&](StreetState &state) { state.MapRows[4] = "KJKEKFKKJKGKKKHK?K"; });
    host.countText = "2";

    street.Generate();

    const auto reports = host.reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_TRUE(reports[0].ends_with(" has occured in BuildMap."));
    EXPECT_TRUE(reports[1].starts_with("Error: "));
    EXPECT_TRUE(reports[1].ends_with(" has occured."));
    EXPECT_FALSE(reports[1].ends_with("in BuildMap."));
    EXPECT_EQ(host.count(Kind::RefreshMap), 0);
    EXPECT_EQ(host.count(Kind::PublishMap), 0);
}

TEST_F(BuildMapTest, BadLetterIsNamedByItsPlaceInTheMap)
{
    use(FixedStreetData());
    const std::pair<std::string, std::string> cases[] = {
        {"KJKEKFKKJKGKKKHK?K", "at map row 5, column 17 of \"[City Map]\": \"?\" is no map "
                               "letter from \"A\" to \"P\" has occured in BuildMap."},
        {"KJKEKFKKJKGKKKHK  ", "at map row 5, column 17 of \"[City Map]\": \" \" is no map "
                               "letter from \"A\" to \"P\" (a row short of 18 letters is filled "
                               "up with blanks) has occured in BuildMap."},
    };
    for (const auto &[row, ends] : cases) {
        EditState(street, [&](StreetState &state) { state.MapRows[4] = row; });
        host.clearCalls();
        street.BuildMap();
        ASSERT_EQ(host.reports().size(), 1u) << row;
        EXPECT_TRUE(host.reports()[0].ends_with(ends)) << host.reports()[0];
    }
}

TEST_F(BuildMapTest, MissingTempleSectionStopsAtTheTempleWhichKeepsItsPlace)
{
    use(FixedStreetData().remove("[Temple]"));
    setTypes({"Shop", "Temple", "Inn"});

    street.BuildMap();

    EXPECT_EQ(street.buildings()[0].Notes, "Lamps");
    expectOnFreeLotOfBaseMap(street.buildings()[0]);
    expectOnFreeLotOfBaseMap(street.buildings()[1]);
    EXPECT_EQ(street.buildings()[1].Notes, "");
    EXPECT_EQ(street.buildings()[2].Location, "  ");
    ASSERT_EQ(host.reports().size(), 1u);
    EXPECT_TRUE(host.reports()[0].ends_with(" has occured in BuildMap."));
    EXPECT_EQ(host.count(Kind::PublishMap), 0);
}

// Two free lots: at column 2 of row 0 and column 15 of row 8.
const MapRowList kTwoLotMap = {
    "JJKJJJJJJJJJJJJJJJ", "JJJJJJJJJJJJJJJJJJ", "JJJJJJJJJJJJJJJJJJ",
    "JJJJJJJJJJJJJJJJJJ", "JJJJJJJJJJJJJJJJJJ", "JJJJJJJJJJJJJJJJJJ",
    "JJJJJJJJJJJJJJJJJJ", "JJJJJJJJJJJJJJJJJJ", "JJJJJJJJJJJJJJJKJJ",
};

TEST_F(BuildMapTest, BuildingWithoutAFreeLotStopsThePlacementWithAReport)
{
    use(FixedStreetData());
    EditState(street, [&](StreetState &state) { state.MapRows = kTwoLotMap; });
    setTypes({"Shop", "Inn", "Shop of Lamps", "Temple"});

    street.BuildMap();

    EXPECT_EQ(host.reports(),
              std::vector<std::string>{"Error: no free lot left on the map for building 3 "
                                       "(\"Shop of Lamps\") has occured in BuildMap."});
    const std::set<std::string> placed{street.buildings()[0].Location,
                                       street.buildings()[1].Location};
    EXPECT_EQ(placed, (std::set<std::string>{"CA", "PI"}));
    EXPECT_EQ(street.buildings()[0].Notes, "Lamps");
    EXPECT_EQ(street.buildings()[2], (BuildingRecord{"  ", "Shop of Lamps", "Plain", ""}));
    EXPECT_EQ(street.buildings()[3].Location, "  ");
    EXPECT_EQ(host.outline(), (std::vector{Kind::RestorePointer, Kind::Report}));
}

TEST_F(BuildMapTest, BuildingsThatKeepTheirLotFreeCanShareTheOnlyFreeLot)
{
    use(FixedStreetData());
    EditState(street, [&](StreetState &state) { state.MapRows = kTwoLotMap; });
    EditState(street,
              [&](StreetState &state) { state.MapRows[8] = std::string(kMapColumns, 'J'); });
    setTypes({"Tavern", "Stable", "Mage Tower"});

    street.BuildMap();

    EXPECT_TRUE(host.reports().empty());
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(street.buildings()[index].Location, "CA");
    EXPECT_EQ(street.mapCells()[2][0], kFreeLot);
    EXPECT_EQ(host.count(Kind::PublishMap), 1);
}

TEST_F(BuildMapTest, CountBeyondTheListPlacesAllEntriesThenFails)
{
    use(FixedStreetData());
    setTypes(std::vector<std::string>(kBuildingSlots, "Inn"));
    host.countText = "40";

    street.BuildMap();

    for (const BuildingRecord &building : street.buildings())
        expectOnFreeLotOfBaseMap(building);
    EXPECT_EQ(host.reports(),
              std::vector<std::string>{"Error: subscript out of range: building index 33 is "
                                       "outside 0 to 32 has occured in BuildMap."});
}

TEST_F(BuildMapTest, CountChangedWhileDecodingDecidesHowManyArePlaced)
{
    use(FixedStreetData());
    setTypes({"Inn", "Shop", "Temple"});
    host.countText = "1";
    host.onYield = [&](int yieldNumber) {
        if (yieldNumber == kMapColumns)
            host.countText = "3";
    };

    street.BuildMap();

    for (int index = 0; index < 3; ++index)
        expectOnFreeLotOfBaseMap(street.buildings()[index]);
}

TEST_F(BuildMapTest, LotColumnRoundsTheExactProductHalfToEven)
{
    // This seed's first fraction times 18 is 16.50000036: the exact product rounds to 17, while
    // a product rounded to single precision first would give 16.5 and so 16.
    use(FixedStreetData());
    EditState(street,
              [](StreetState &state) { state.MapRows.fill(std::string(kMapColumns, 'K')); });
    setTypes({"Inn"});
    Random().seed(7560866);

    street.BuildMap();

    EXPECT_EQ(street.buildings()[0].Location, "RF");
    EXPECT_EQ(Random().drawCount(), 2u);
}

TEST_F(BuildMapTest, FullStreetsStandOnDistinctFreeLotsShowingTheirIcons)
{
    auto data = FixedStreetData();
    data.table("[Function]", "1d9",
               {R"(1,1,"Inn","","")", R"(2,2,"Shop","","")", R"(3,3,"Temple","","")",
                R"(4,4,"Apartment","","")", R"(5,5,"Office","","")", R"(6,6,"Warehouse","","")",
                R"(7,7,"Image Hall","","")", R"(8,8,"Dwelling","","")",
                R"(9,9,"Residence","","")"});
    use(data);
    host.countText = "30";

    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        Random().seed(seed);
        host.clearCalls();
        street.Generate();
        ASSERT_TRUE(host.reports().empty());
        std::set<std::string> locations;
        for (int index = 0; index < 30; ++index) {
            const BuildingRecord &building = street.buildings()[index];
            expectOnFreeLotOfBaseMap(building);
            const Cell cell = CellOf(building.Location);
            EXPECT_EQ(street.mapCells()[cell.column][cell.row], IconCodeForType(building.Type));
            locations.insert(building.Location);
        }
        EXPECT_EQ(locations.size(), 30u);
        for (int column = 0; column < kMapColumns; ++column) {
            for (int row = 0; row < kMapRows; ++row)
                EXPECT_EQ(host.picture[column][row], street.mapCells()[column][row]);
        }
    }
}

} // namespace
} // namespace street::testing
