// A street's details as the street's commands draw and keep them: generation, keeping, moving,
// rerolling a building and rerolling its details.
#include "street/failure.h"
#include "street/random.h"
#include "street/street.h"
#include "street/streetlist.h"
#include "street/streetlistreader.h"
#include "tests/support/street/fake_host.h"
#include "tests/support/street/street_data_fixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace street::testing {
namespace {

// A table of 100 texts "<prefix> 1" to "<prefix> 100", one for each roll of a d100.
std::vector<std::string> HundredRows(const std::string &prefix)
{
    // Each row's low and high bound are the same roll, so roll 7 picks only `7,7,"Owner 7"`; two
    // different rolls always give different texts, which lets the tests spot a redraw by
    // inequality.
    std::vector<std::string> rows;
    for (int roll = 1; roll <= 100; ++roll)
        rows.push_back(std::to_string(roll) + "," + std::to_string(roll) + ",\"" + prefix + " " +
                       std::to_string(roll) + "\"");
    return rows;
}

// Shops and temples: every building gets an owner and a rumour, shops a price too.
DataFileBuilder DetailedStreetData()
{
    DataFileBuilder data = FixedStreetData();
    // The number before the detail lines matches how many follow, as in the other sections built
    // here. A "*" line applies to every building type, and the Price line only to shops, which is
    // why the first test expects three labels for a shop and two otherwise.
    data.section("[Details]",
                 {"(not read)", "3", "Owner,*,[Owner]", "Rumour,*,[Rumour]", "Price,Shop,[Price]"});
    data.table("[Owner]", "1d100", HundredRows("Owner"));
    data.table("[Rumour]", "1d100", HundredRows("Rumour"));
    // One row covers the whole 1d4 range, so every shop gets the same text with its own inline
    // 1d100 draw.
    data.table("[Price]", "1d4", {R"(1,4,"{1d100} gp")"});
    return data;
}

// Keeps only the labels, in order, so a test can check which details a building has and in what
// order without depending on the drawn texts.
std::vector<std::string> Labels(const DetailList &details)
{
    std::vector<std::string> labels;
    for (const BuildingDetail &detail : details)
        labels.push_back(detail.label);
    return labels;
}

class StreetDetailsTest : public ::testing::Test {
protected:
    // The seed is set just before Generate, so the same seed always replays the same street; the
    // default count of "5" fills entries 0 to 4.
    void generate(std::uint32_t seed, const std::string &count = "5")
    {
        host.countText = count;
        Random().seed(seed);
        street.Generate();
    }
    // The data file path has to be set before ReadStreetData, which reads whatever path the street
    // holds.
    void load(const DataFileBuilder &data)
    {
        street.setDataFilePath(data.write());
        street.ReadStreetData();
    }
    const BuildingRecord &building(int index) const
    {
        return street.buildings()[static_cast<std::size_t>(index)];
    }

    FakeHost host;
    Street street{host};
};

TEST_F(StreetDetailsTest, EveryDrawnBuildingGetsTheDetailsOfItsTypeInTheOrderOfTheLines)
{
    load(DetailedStreetData());
    generate(31);
    for (int index = 0; index < 5; ++index) {
        const std::vector<std::string> expected =
            building(index).Type == "Shop" ? std::vector<std::string>{"Owner", "Rumour", "Price"}
                                           : std::vector<std::string>{"Owner", "Rumour"};
        EXPECT_EQ(Labels(building(index).Details), expected) << index;
    }
    // Entry 5 lies past the count of five, so it must have no details at all.
    EXPECT_TRUE(building(5).Details.empty());
    EXPECT_TRUE(host.reports().empty());
}

TEST_F(StreetDetailsTest, AStreetNumberGivesTheSameDetailsAgainAndAnotherNumberOthers)
{
    load(DetailedStreetData());
    generate(31);
    const BuildingList first = street.buildings();
    generate(31);
    EXPECT_EQ(street.buildings(), first);
    generate(32);
    // A different seed only needs to change the first building's details to show that the number
    // matters.
    EXPECT_NE(building(0).Details, first[0].Details);
}

TEST_F(StreetDetailsTest, KeptAndMovedBuildingsKeepTheirDetailsAndTheOthersAreDrawnAnew)
{
    load(DetailedStreetData());
    generate(31);
    const BuildingList first = street.buildings();
    const BuildingRecord kept = building(3);
    street.setKept(3, true);
    generate(77);
    EXPECT_EQ(building(0), kept); // kept buildings move to the front as they are
    // Building 1 is the first one drawn anew after the kept building, so it must have details and
    // they must differ from the first street's.
    EXPECT_FALSE(building(1).Details.empty());
    EXPECT_NE(building(1).Details, first[1].Details);

    const std::string from = building(0).Location;
    // moveBuilding returns false for a cell it will not take, so row 0 is tried column by column
    // until a move succeeds; the assert below catches the case where none did.
    for (int column = 0; column < kMapColumns; ++column) {
        if (street.moveBuilding(0, column, 0))
            break;
    }
    ASSERT_NE(building(0).Location, from);
    EXPECT_EQ(building(0).Details, kept.Details);
}

TEST_F(StreetDetailsTest, RerollingABuildingDrawsItsDetailsAnew)
{
    load(DetailedStreetData());
    generate(31);
    const BuildingRecord before = building(2);
    Random().seed(5);
    street.rerollBuilding(2);
    EXPECT_EQ(building(2).Location, before.Location);
    // Owner stays the first label whatever type the reroll draws, because its line applies to
    // every type.
    EXPECT_EQ(Labels(building(2).Details).front(), "Owner");
    EXPECT_NE(building(2).Details, before.Details);
}

TEST_F(StreetDetailsTest, RerollDetailsDrawsThemAllAnewAndNothingElse)
{
    load(DetailedStreetData());
    generate(31);
    const BuildingRecord before = building(1);
    Random().seed(5);
    street.rerollDetails(1);
    BuildingRecord after = building(1);
    EXPECT_EQ(Labels(after.Details), Labels(before.Details));
    EXPECT_NE(after.Details[0], before.Details[0]);
    EXPECT_NE(after.Details[1], before.Details[1]);
    // With the old details copied back, only the non-detail fields are left to compare, so
    // equality proves the reroll touched nothing else.
    after.Details = before.Details;
    EXPECT_EQ(after, before);
}

TEST_F(StreetDetailsTest, RerollDetailDrawsThatLabelAloneAnew)
{
    load(DetailedStreetData());
    generate(31);
    const BuildingRecord before = building(1);
    Random().seed(5);
    street.rerollDetail(1, "Rumour");
    EXPECT_EQ(building(1).Details[0], before.Details[0]);
    EXPECT_NE(building(1).Details[1].text, before.Details[1].text);
    EXPECT_EQ(building(1).Details[1].label, "Rumour");

    const BuildingRecord rerolled = building(1);
    // A label the building does not have must leave the record as it was and raise no report.
    street.rerollDetail(1, "Nobody");
    EXPECT_EQ(building(1), rerolled);
    EXPECT_TRUE(host.reports().empty());
}

TEST_F(StreetDetailsTest, ADetailCutAtALimitIsReportedOncePerGeneration)
{
    DataFileBuilder data = FixedStreetData();
    data.section("[Details]", {"(not read)", "1", "Echo,*,[Echo]"});
    // The only row draws from its own table, so each draw nests another without end and every
    // building's Echo detail runs into a limit.
    data.single("[Echo]", "echo {[Echo]}");
    load(data);
    generate(31);
    // All five buildings overflow, yet one generation reports only once.
    ASSERT_EQ(host.reports().size(), 1u);
    EXPECT_EQ(host.reports()[0],
              "Error: detail overflow in building 1 (a limit of 8 nested draws, 256 draws or 2000 "
              "characters; the detail ends with \"\xE2\x80\xA6\") has occured.");
    EXPECT_TRUE(building(4).Details[0].text.ends_with("\xE2\x80\xA6"));
    generate(32);
    // The next generation reports once more, so the once-per-generation rule resets with each
    // Generate.
    EXPECT_EQ(host.reports().size(), 2u);
}

TEST_F(StreetDetailsTest, AFileWithoutDetailsGivesBuildingsWithout)
{
    load(FixedStreetData());
    generate(31);
    for (const BuildingRecord &record : street.buildings())
        EXPECT_TRUE(record.Details.empty());
    // With no details to draw, rerolling them leaves the list empty and raises no report.
    street.rerollDetails(0);
    EXPECT_TRUE(building(0).Details.empty());
    EXPECT_TRUE(host.reports().empty());
}

// Owners of six rows (1d5+1 rolls 1 to 6), so that five buildings hold all but one; hooks that
// name the owner or not; manners that never do.
DataFileBuilder FewOwnersData()
{
    DataFileBuilder data = FixedStreetData();
    data.section("[Details]",
                 {"(not read)", "3", "Owner,*,[Owner]", "Manner,*,[Manner]", "Hook,*,[Hook]"});
    std::vector<std::string> owners;
    for (int row = 1; row <= 6; ++row)
        owners.push_back(std::to_string(row) + "," + std::to_string(row) + ",\"Owner " +
                         std::to_string(row) + "\"");
    // Six owner rows for five buildings means at most one row is free when a building is redrawn,
    // besides the one it already holds.
    data.table("[Owner]", "1d5+1", owners);
    data.table("[Manner]", "1d100", HundredRows("Manner"));
    // Row 1 names the building's own Owner detail and row 2 names nothing, so a hook may or may
    // not depend on the owner.
    data.table("[Hook]", "1d2",
               {R"(1,1,"Ask {Owner} about the {[Thing]}")", R"(2,2,"A quiet night")"});
    data.table("[Thing]", "1d100", HundredRows("ledger"));
    return data;
}

// Gathers the owner texts (Details[0]) of the first count buildings, leaving out the index except;
// -1 leaves out none. A set of size 5 therefore means five different owners.
std::set<std::string> OtherOwners(const BuildingList &buildings, int count, int except)
{
    std::set<std::string> owners;
    for (int index = 0; index < count; ++index)
        if (index != except)
            owners.insert(buildings[static_cast<std::size_t>(index)].Details[0].text);
    return owners;
}

TEST_F(StreetDetailsTest, GenerationKeptBuildingsAndRerollsPassOverTheRowsOthersHold)
{
    load(FewOwnersData());
    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        generate(seed);
        EXPECT_EQ(OtherOwners(street.buildings(), 5, -1).size(), 5u) << "street " << seed;
    }
    for (int index = 0; index < 5; ++index) {
        for (std::uint32_t seed = 1; seed <= 4; ++seed) {
            Random().seed(seed);
            // Even seeds redraw all details and odd seeds only the owner, so both reroll paths
            // have to skip the rows the other four buildings hold.
            if (seed % 2 == 0)
                street.rerollDetails(index);
            else
                street.rerollDetail(index, "Owner");
            EXPECT_FALSE(
                OtherOwners(street.buildings(), 5, index).contains(building(index).Details[0].text))
                << "building " << index << ", seed " << seed;
        }
    }
    // Kept buildings 3 and 4 go into the next street with their owners, and the new buildings
    // still have to avoid them.
    street.setKept(3, true);
    street.setKept(4, true);
    generate(99);
    EXPECT_EQ(OtherOwners(street.buildings(), 5, -1).size(), 5u);
    EXPECT_TRUE(host.reports().empty());
}

TEST_F(StreetDetailsTest, RerollingADetailDrawsAgainTheDetailsThatNameIt)
{
    // Five buildings of six owners: a reroll has the owner nobody holds and its own to draw from.
    load(FewOwnersData());
    generate(3);
    int named = 0;
    int unnamed = 0;
    for (int index = 0; index < 5; ++index) {
        const BuildingRecord before = building(index);
        // A hook names the owner when it opens with "Ask " followed by the owner's text, as row 1
        // of the Hook table does.
        const bool names = before.Details[2].text.starts_with("Ask " + before.Details[0].text);
        for (std::uint32_t seed = 1; seed <= 20; ++seed) {
            Random().seed(seed);
            street.rerollDetail(index, "Owner");
            // The reroll may draw the building's own owner again, since that row is open to it, so
            // seeds are tried until the owner changes.
            if (building(index).Details[0] != before.Details[0])
                break;
        }
        const BuildingRecord &after = building(index);
        ASSERT_NE(after.Details[0], before.Details[0]) << "building " << index;
        // Manner lines never name the owner, so redrawing the owner must leave the manner alone.
        EXPECT_EQ(after.Details[1], before.Details[1]) << "a manner names no owner";
        if (names) {
            // Drawn again: it may name the new owner or be a hook without one, never the old.
            ++named;
            const std::string &hook = after.Details[2].text;
            EXPECT_EQ(hook.find(before.Details[0].text), std::string::npos) << hook;
            EXPECT_TRUE(hook == "A quiet night" ||
                        hook.starts_with("Ask " + after.Details[0].text + " "))
                << hook;
        } else {
            ++unnamed;
            EXPECT_EQ(after.Details[2], before.Details[2]);
        }
    }
    // Seed 3 must give both kinds of building, or one of the two branches would go untested.
    EXPECT_GT(named, 0);
    EXPECT_GT(unnamed, 0);

    // A detail named by nothing is drawn alone.
    const BuildingRecord before = building(0);
    Random().seed(7);
    street.rerollDetail(0, "Hook");
    EXPECT_EQ(building(0).Details[0], before.Details[0]);
    EXPECT_EQ(building(0).Details[1], before.Details[1]);
}

TEST_F(StreetDetailsTest, ADetailWrittenByHandIsKeptAsOneLineBySaveAndOpen)
{
    load(DetailedStreetData());
    generate(31);
    street.storeDetail(1, 0, "Brannoc \"Two Cups\" Vell, \r\nonce a sailor");
    street.storeDetail(2, 1, "");
    // Quotes are kept, and the CR LF pair after the comma becomes one space, so ", \r\n" turns
    // into two spaces, which keeps the detail on one line.
    EXPECT_EQ(building(1).Details[0],
              (BuildingDetail{"Owner", "Brannoc \"Two Cups\" Vell,  once a sailor"}));
    // Building 1 has at most three details, so index 3 is past its list; building 40 is past the
    // list of buildings.
    EXPECT_THROW(street.storeDetail(1, 3, "x"), Failure);
    EXPECT_THROW(street.storeDetail(40, 0, "x"), Failure);

    const std::string saved = ::testing::TempDir() + "orvane-written-detail.txt";
    {
        std::ofstream file(saved, std::ios::binary);
        // The list is written in UTF-8 to a real file so that the quotes and the cleaned line go
        // through the same text that ReadStreetList parses.
        file << FormatStreetList("Dock", street.StreetBuildings(), TextEncoding::Utf8);
    }
    const BuildingList before = street.buildings();
    Street reopened{host};
    // The new street reads the same data file before opening the list, in the same order the
    // fixture's load uses.
    reopened.setDataFilePath(street.dataFilePath());
    reopened.ReadStreetData();
    reopened.OpenStreetList(ReadStreetList(saved));
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(reopened.buildings()[static_cast<std::size_t>(index)].Details,
                  before[static_cast<std::size_t>(index)].Details)
            << "building " << index;
}

} // namespace
} // namespace street::testing
