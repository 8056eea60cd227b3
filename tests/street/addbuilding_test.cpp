/*
 * Tests which building kinds a ward's tables can yield, how kind words are looked up, and how
 * Street::addBuilding adds one building to a street already made. The yield cases write a fixed
 * data file with their own [Ward0] and [Function] tables and compare the words KindsWardYields
 * reports. AddBuildingTest makes a street from the bundled file, seeded by a number; each test
 * then calls addBuilding and compares the whole StreetState, the host's reports and the count box
 * with what held before.
 */
#include "street/buildingkinds.h"
#include "street/iconclass.h"
#include "street/locationcell.h"
#include "street/random.h"
#include "street/street.h"
#include "tests/support/street/fake_host.h"
#include "tests/support/street/param_name.h"
#include "tests/support/street/street_data_fixture.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace street::testing {
namespace {

using street_test::ParamName;

// Callers pass only words BuildingKindOfWord knows, since its result is used without a check; the
// kind table is indexed by icon code.
const BuildingKind &Kind(std::string_view word)
{
    return BuildingKinds()[static_cast<std::size_t>(BuildingKindOfWord(word)->iconCode)];
}

// The words of the kinds a ward yields, in the order of their pictures.
std::vector<std::string> YieldedWords(const std::string &path, int ward)
{
    std::vector<std::string> words;
    const std::array<bool, kBuildingKindCount> yields = KindsWardYields(path, ward);
    // Walking the flags by index gives the words in kind-table order, not in the order of the
    // rows, and the expected lists follow that order.
    for (std::size_t kind = 0; kind < yields.size(); ++kind)
        if (yields[kind])
            words.emplace_back(BuildingKinds()[kind].word);
    return words;
}

// wardDice and wardRows replace [Ward0], whose rows give class codes; functionDice and
// functionRows replace [Function], whose text columns hold one type per class; yields lists the
// expected words in kind-table order.
struct YieldCase {
    const char *name;
    std::string wardDice;
    std::vector<std::string> wardRows;
    std::string functionDice;
    std::vector<std::string> functionRows;
    std::vector<std::string> yields;
};

class KindsWardYieldsTest : public ::testing::TestWithParam<YieldCase> {};

// What the tables can reach decides, not what a few draws happened to give.
TEST_P(KindsWardYieldsTest, FollowsTheRowsTheDiceReach)
{
    const YieldCase &c = GetParam();
    DataFileBuilder data = FixedStreetData();
    data.table("[Ward0]", c.wardDice, c.wardRows);
    data.table("[Function]", c.functionDice, c.functionRows);
    // Ward 0 is asked because only [Ward0] is replaced; write() gives the path of the file the
    // builder made.
    EXPECT_EQ(YieldedWords(data.write(), 0), c.yields);
}

// In the first case 1d1 rolls 0 or 1, so both ward rows are reached and give classes B and C; B
// reads the first type column (Inn, Shop) and C the second (Temple, Archmage's Tower as mage), so
// four words come back in kind order.
INSTANTIATE_TEST_SUITE_P(
    Tables, KindsWardYieldsTest,
    ::testing::Values(YieldCase{"EveryRowReached",
                                "1d1",
                                {R"(0,0,"B")", R"(1,1,"C")"},
                                "1d1",
                                {R"(0,0,"Inn","Temple","x")",
                                 R"(1,1,"Shop","Archmage's Tower","x")"},
                                {"inn", "shop", "temple", "mage"}},
                      // 2d2 rolls 0 to 4: the row from 5 on is never reached.
                      YieldCase{"RowBeyondTheDice",
                                "0d1+1",
                                {R"(1,100,"B")"},
                                "2d2",
                                {R"(0,4,"Warehouse","x","x")", R"(5,9,"Inn","x","x")"},
                                {"warehouse"}},
                      // A row whose High an earlier row already covers takes no roll.
                      YieldCase{"RowShadowedByAnEarlierOne",
                                "0d1+1",
                                {R"(1,100,"B")"},
                                "1d6",
                                {R"(0,6,"Dwelling","x","x")", R"(3,5,"Office","x","x")"},
                                {"dwelling"}},
                      // Class D names a column, but has no class table: its draws fail.
                      YieldCase{"ClassWithoutItsTable",
                                "1d1",
                                {R"(0,0,"B")", R"(1,1,"E")"},
                                "0d1+1",
                                {R"(1,1,"Apartments","x","x","Residence")"},
                                {"apartments"}},
                      YieldCase{"TypeWithoutPicture",
                                "0d1+1",
                                {R"(1,100,"B")"},
                                "0d1+1",
                                {R"(1,1,"Well","x","x")"},
                                {}}),
    [](const auto &info) { return ParamName(info.param.name); });

// No file of this name is written, so the query must give an empty list rather than fail.
TEST(KindsWardYieldsTest, AFileThatCannotBeReadYieldsNothing)
{
    EXPECT_EQ(YieldedWords(::testing::TempDir() + "no-such-city.dat", 0),
              std::vector<std::string>{});
}

TEST(BuildingKindOfWordTest, TakesTheWordsInAnyCaseAndNothingElse)
{
    // Case is ignored: "Temple" and "residence" resolve to the kinds at codes 2 and 8, while an
    // unknown or empty word gives no kind.
    EXPECT_EQ(BuildingKindOfWord("Temple")->iconCode, 2);
    EXPECT_EQ(BuildingKindOfWord("residence")->iconCode, 8);
    EXPECT_FALSE(BuildingKindOfWord("castle"));
    EXPECT_FALSE(BuildingKindOfWord(""));
}

// A street of the bundled file, made as the window makes the street of a number.
class AddBuildingTest : public ::testing::Test {
protected:
    // The count box is set first because chooseWard makes a street of that many buildings; seeding
    // with kNumber just before it makes the street depend only on number, count and ward, and
    // clearing the calls last leaves a test only those of addBuilding.
    void makeStreet(Street &into, FakeHost &itsHost, const std::string &count, int ward = 0)
    {
        itsHost.countText = count;
        into.setDataFilePath(ORVANE_BUNDLED_DATA);
        into.ReadStreetData();
        Random().seed(kNumber);
        into.chooseWard(static_cast<std::int16_t>(ward));
        itsHost.calls.clear();
    }

    static constexpr std::uint32_t kNumber = 4242;
    // host must stay declared before street: members are built in declaration order and street is
    // made from host.
    FakeHost host;
    Street street{host};
};

TEST_F(AddBuildingTest, AddsTheKindAsTheNextBuildingAndChangesNothingElse)
{
    makeStreet(street, host, "7");
    const StreetState before = street.state();
    const std::uint64_t draws = Random().drawCount();

    const BuildingAddition addition = street.addBuilding(Kind("inn"), kNumber);

    ASSERT_EQ(addition.added, 7);
    EXPECT_FALSE(addition.refusal);
    EXPECT_EQ(host.reports(), std::vector<std::string>{});
    // The count box goes from 7 to 8, so a further addition would fill index 8.
    EXPECT_EQ(host.countText, "8");
    // The shared generator must not move, so the added building depends on the number passed, not
    // on how far the shared stream has run; the same-number test below leans on this.
    EXPECT_EQ(Random().drawCount(), draws) << "the street's own generator moved";
    const BuildingRecord &added = street.buildings()[7];
    EXPECT_EQ(IconCodeForType(added.Type), 0) << added.Type;
    EXPECT_FALSE(added.Details.empty());
    const std::optional<MapCell> lot = CellOfLocation(added.Location);
    ASSERT_TRUE(lot);
    EXPECT_EQ(before.MapCells[lot->column][lot->row], kFreeLot);
    for (int index = 0; index < 7; ++index) {
        EXPECT_EQ(street.buildings()[index], before.Buildings[index]) << index;
        EXPECT_NE(street.buildings()[index].Location, added.Location) << index;
    }
    StreetState expected = before;
    expected.Buildings[7] = added;
    // The lot takes 0, the icon code checked above; any other change to StreetState fails the
    // comparison.
    expected.MapCells[lot->column][lot->row] = 0;
    EXPECT_EQ(street.state(), expected);
}

// The window and the tool make the same street of a number and add to it alike.
TEST_F(AddBuildingTest, TheSameNumberCountAndKindGiveTheSameBuilding)
{
    makeStreet(street, host, "12");
    street.addBuilding(Kind("temple"), kNumber);
    FakeHost otherHost;
    Street other{otherHost};
    makeStreet(other, otherHost, "12");
    Random().nextNumber(); // what the window drew meanwhile does not matter
    other.addBuilding(Kind("temple"), kNumber);
    EXPECT_EQ(other.state(), street.state());

    FakeHost shopHost;
    Street shop{shopHost};
    makeStreet(shop, shopHost, "12");
    shop.addBuilding(Kind("shop"), kNumber);
    // Same number, another kind: index 12 is the first slot after the twelve generated buildings,
    // and its type must differ from the temple's.
    EXPECT_NE(shop.buildings()[12].Type, street.buildings()[12].Type);
}

// An added building's details pass over the rows the street's others hold, as a generated one's.
TEST_F(AddBuildingTest, AnAddedBuildingsDetailsRepeatNoneOfTheStreets)
{
    makeStreet(street, host, "20");
    for (const char *kind : {"inn", "shop", "dwelling", "inn", "shop", "dwelling", "inn", "shop"})
        ASSERT_TRUE(street.addBuilding(Kind(kind), kNumber).added) << kind;
    std::map<std::string, std::set<std::string>> told;
    for (int index = 0; index < 28; ++index) {
        for (const BuildingDetail &detail : street.buildings()[index].Details) {
            if (detail.label == "Manner" || detail.label == "Rumour") {
                EXPECT_TRUE(told[detail.label].insert(detail.text).second)
                    << "building " << index + 1 << ": " << detail.label
                    << " twice: " << detail.text;
            }
        }
    }
    // 28 distinct manners for 20 generated plus 8 added buildings show that each has a Manner and
    // none repeats; rumours are only checked for repeats, not counted.
    EXPECT_EQ(told["Manner"].size(), 28U);
}

TEST_F(AddBuildingTest, AFullStreetIsRefusedAsItWas)
{
    makeStreet(street, host, "30");
    const StreetState before = street.state();

    const BuildingAddition addition = street.addBuilding(Kind("inn"), kNumber);

    EXPECT_FALSE(addition.added);
    EXPECT_EQ(addition.refusal, "a street holds at most 30 buildings");
    EXPECT_EQ(street.state(), before);
    // A refusal changes neither state nor count box, and the host receives no call at all.
    EXPECT_EQ(host.countText, "30");
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(AddBuildingTest, AKindTheWardNeverYieldsIsRefusedWithoutADraw)
{
    host.countText = "3";
    street.setDataFilePath(FixedStreetData().write());
    street.ReadStreetData();
    Random().seed(kNumber);
    street.chooseWard(1); // class C: temples only
    const StreetState before = street.state();
    const std::uint64_t draws = Random().drawCount();

    const BuildingAddition addition = street.addBuilding(Kind("inn"), kNumber);

    EXPECT_EQ(addition.refusal, "ward 1 of city.dat yields no Inn");
    EXPECT_EQ(street.state(), before);
    EXPECT_EQ(Random().drawCount(), draws);
    // The same street still takes a kind the ward does yield, at index 3, so the refusal left the
    // count at three.
    EXPECT_EQ(street.addBuilding(Kind("temple"), kNumber).added, 3);
    EXPECT_EQ(street.buildings()[3].Notes, "Temple to the Moon");
}

// A kind the tables can reach but a thousand draws did not give is refused as one never yielded.
TEST_F(AddBuildingTest, AKindNotDrawnInAThousandDrawsIsRefused)
{
    DataFileBuilder data = FixedStreetData();
    // Class C, whose column holds Temple, comes only on the roll of 30000 of 0 to 30000.
    data.table("[Ward0]", "1d30000", {R"(0,29999,"B")", R"(30000,30000,"C")"});
    host.countText = "2";
    street.setDataFilePath(data.write());
    street.ReadStreetData();
    Random().seed(kNumber);
    street.chooseWard(0);
    const StreetState before = street.state();

    // Temple is reachable in the tables, so only the failed draws explain the refusal, and the
    // state must stay as it was after them too.
    const BuildingAddition addition = street.addBuilding(Kind("temple"), kNumber);

    EXPECT_EQ(addition.refusal, "ward 0 of city.dat yields no Temple");
    EXPECT_EQ(street.state(), before);
}

// A street where no free lot is left adds nothing and says so as placement does.
TEST_F(AddBuildingTest, NoFreeLotIsReportedAndAddsNothing)
{
    DataFileBuilder data = FixedStreetData();
    MapRowList oneLot;
    // Every cell is street ('J') except one 'K' lot at row 4, column 6; the single generated
    // building takes it, leaving none for the addition.
    oneLot.fill("JJJJJJJJJJJJJJJJJJ");
    oneLot[4][6] = 'K';
    data.section("[City Map]", {oneLot.begin(), oneLot.end()});
    host.countText = "1";
    street.setDataFilePath(data.write());
    street.ReadStreetData();
    Random().seed(kNumber);
    street.chooseWard(0);
    host.calls.clear();
    const StreetState before = street.state();

    const BuildingAddition addition = street.addBuilding(Kind("shop"), kNumber);

    EXPECT_FALSE(addition.added);
    // Unlike a refusal, a placement failure returns no refusal text and goes to the host as a
    // report, numbering the building from one.
    EXPECT_FALSE(addition.refusal);
    EXPECT_EQ(host.reports(),
              std::vector<std::string>{"Error: no free lot left on the map for building 2 "
                                       "(\"Shop\") has occured."});
    EXPECT_EQ(street.state(), before);
}

} // namespace
} // namespace street::testing
