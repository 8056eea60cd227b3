#include "street/random.h"
#include "street/street.h"
#include "tests/support/street/fake_host.h"
#include "tests/support/street/street_data_fixture.h"

#include <gtest/gtest.h>

namespace street::testing {
namespace {

DataFileBuilder GoldenStreetData()
{
    DataFileBuilder data;
    data.section("[WardNames]", {"unused", "1", "Dock"});
    data.section("[City Map]", {kTypicalMap.begin(), kTypicalMap.end()});
    data.table("[Ward0]", "1d6", {R"(1,2,"B")", R"(3,4,"C")", R"(5,6,"D")"});
    data.table("[CLASS B]", "1d4", {R"(1,2,"Small")", R"(3,4,"Large")"});
    data.table("[CLASS C]", "1d4", {R"(1,2,"Old")", R"(3,4,"New")"});
    data.table("[CLASS D]", "1d4", {R"(1,2,"Grand")", R"(3,4,"Humble")"});
    data.table("[Function]", "2d6",
               {R"(1,3,"Shop","Inn","Temple")", R"(4,6,"Warehouse","Apartment","Mage Tower")",
                R"(7,9,"Dwelling","Office","Residence")", R"(10,12,"Tavern","Shop","Warehouse")"});
    data.table("[Condition]", "1d6", {R"(1,2,"Clean")", R"(3,4,"Worn")", R"(5,6,"Ruined")"});
    data.table("[Goods]", "1d4", {R"(1,2,"Lamps")", R"(3,4,"Rope")"});
    data.table("[Contents]", "1d4", {R"(1,2,"Grain")", R"(3,4,"Wine")"});
    data.table("[Temple]", "1d4", {R"(1,2,"Moon")", R"(3,4,"Sun")"});
    return data;
}

// Seed 755's street of seven buildings, the golden street.
struct GoldenRun {
    explicit GoldenRun(const DataFileBuilder &data)
    {
        street.setDataFilePath(data.write());
        street.ReadStreetData();
        host.countText = "7";
        Random().seed(755);
        street.Generate();
    }
    // The buildings as a street without details has them.
    BuildingList buildingsWithoutDetails() const
    {
        BuildingList buildings = street.buildings();
        for (BuildingRecord &building : buildings)
            building.Details.clear();
        return buildings;
    }

    FakeHost host;
    Street street{host};
};

BuildingList GoldenBuildings()
{
    BuildingList expected;
    expected[0] = {"JH", "Mage Tower", "Humble Worn", ""};
    expected[1] = {"AF", "Warehouse", "Small Clean", "Rope Wine"};
    // A type that keeps its lot free lets the next building stand on the same lot.
    expected[2] = {"JE", "Tavern", "Small Ruined", ""};
    expected[3] = {"JE", "Office", "New Clean", ""};
    expected[4] = {"NB", "Temple", "Grand Worn", "Temple to the Moon"};
    expected[5] = {"RI", "Inn", "Old Clean", ""};
    expected[6] = {"MA", "Shop", "Old Clean", "Rope"};
    return expected;
}

// The same seed names the same street in every version: a change here breaks every street a game
// master has noted down by its seed.
TEST(GoldenStreet, SeedNamesTheSameStreetAndTheSameDraws)
{
    const GoldenRun run(GoldenStreetData());
    ASSERT_EQ(run.street.mapRows(), kTypicalMap);
    EXPECT_EQ(run.street.buildings(), GoldenBuildings());
    // 35 for the records (five dice each), 26 for the lots and notes.
    EXPECT_EQ(Random().drawCount(), 61u);
    EXPECT_TRUE(run.host.reports().empty());
}

// The same data file with details for every building, a menu for the inn and a rumour that names
// the owner: what a seed gives of the buildings stays as it was.
DataFileBuilder GoldenStreetDataWithDetails()
{
    DataFileBuilder data = GoldenStreetData();
    data.section("[Details]", {"(not read)", "3", "Owner,*,[Owner]", "On the menu,Inn,[Menu]",
                               "Rumour,*,[Rumour]"});
    data.table("[Owner]", "1d4", {R"(1,2,"{[Names]} the {[Trades]}")", R"(3,4,"{[Names]}")"});
    data.table("[Names]", "1d6", {R"(1,2,"Ada")", R"(3,4,"Bram")", R"(5,6,"Cato")"});
    data.table("[Trades]", "1d4", {R"(1,2,"cooper")", R"(3,4,"mender")"});
    data.table("[Menu]", "1d4", {R"(1,4,"Eel pie, {1d6+1} cp")"});
    data.table("[Rumour]", "1d4", {R"(1,2,"{Owner} owes money")", R"(3,4,"Ghosts in the cellar")"});
    return data;
}

TEST(GoldenStreet, DetailsChangeNoBuildingOfASeedAndASeedNamesTheSameDetails)
{
    const GoldenRun run(GoldenStreetDataWithDetails());
    EXPECT_EQ(run.buildingsWithoutDetails(), GoldenBuildings());
    EXPECT_EQ(Random().drawCount(), 61u);
    EXPECT_TRUE(run.host.reports().empty());

    // The sixth building draws the owner's and rumour's rows the five before it held least.
    const DetailList innDetails = {
        {"Owner", "Ada"}, {"On the menu", "Eel pie, 6 cp"}, {"Rumour", "Ada owes money"}};
    EXPECT_EQ(run.street.buildings()[5].Details, innDetails);
    const DetailList firstDetails = {{"Owner", "Cato"}, {"Rumour", "Ghosts in the cellar"}};
    EXPECT_EQ(run.street.buildings()[0].Details, firstDetails);
}

} // namespace
} // namespace street::testing
