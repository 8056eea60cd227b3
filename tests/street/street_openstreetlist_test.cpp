#include "street/detailtext.h"
#include "street/failure.h"
#include "street/iconclass.h"
#include "street/random.h"
#include "street/street.h"
#include "street/streetlist.h"
#include "street/streetlistreader.h"
#include "street/wardcaption.h"
#include "tests/support/street/edit_state.h"
#include "tests/support/street/fake_host.h"
#include "tests/support/street/street_data_fixture.h"
#include "tests/support/street/temp_data_file.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace street::testing {
namespace {

using street_data_test::TempDataFile;

BuildingRecord Building(std::string type, std::string location, std::string description = "Plain",
                        std::string notes = {})
{
    return {std::move(location), std::move(type), std::move(description), std::move(notes)};
}

class OpenStreetListTest : public ::testing::Test {
protected:
    OpenStreetListTest()
    {
        EditState(street, [](StreetState &state) {
            state.MapRows = kTypicalMap;
            for (BuildingRecord &building : state.Buildings)
                building = Building("Old", "  ", "Old", "old notes");
        });
    }

    FakeHost host;
    Street street{host};
};

// AA is a free lot, AC a street, AB another free lot of the typical map.
TEST_F(OpenStreetListTest, RecordsAndIconsGoOntoTheBaseMapAndTheMapIsShown)
{
    const StreetList list{"Dock Ward",
                          {Building("Inn", "AA"), Building("Shop", "  "),
                           Building("Temple", "AC", "Grand", "a\nb"), BuildingRecord{},
                           Building("Nothing known", "AB")},
                          TextEncoding::Utf8};

    EXPECT_EQ(street.OpenStreetList(list), 1);

    for (std::size_t index = 0; index < street.buildings().size(); ++index)
        EXPECT_EQ(street.buildings()[index],
                  index < list.records.size() ? list.records[index] : BuildingRecord{})
            << index;
    for (int column = 0; column <= kMapColumns; ++column) {
        for (int row = 0; row <= kMapRows; ++row) {
            int expected = 0;
            if (column < kMapColumns && row < kMapRows)
                expected = kTypicalMap[row][column] - 'A';
            if (column == 0 && row == 0)
                expected = IconCodeForType("Inn");
            if (column == 0 && row == 2)
                expected = IconCodeForType("Temple");
            EXPECT_EQ(street.mapCells()[column][row], expected) << column << "," << row;
            if (column < kMapColumns && row < kMapRows) {
                EXPECT_EQ(host.picture[column][row], expected) << column << "," << row;
            }
        }
    }
    EXPECT_EQ(host.count(HostCall::Kind::DrawCell), kMapColumns * kMapRows);
    EXPECT_EQ(host.outline(),
              (std::vector{HostCall::Kind::RefreshMap, HostCall::Kind::PublishMap}));
    EXPECT_EQ(host.reports(), std::vector<std::string>());
}

TEST_F(OpenStreetListTest, BadListChangesNothing)
{
    std::vector<BuildingRecord> tooMany(kMostBuildings + 1, Building("Inn", "  "));
    const StreetList lists[] = {
        {"Dock Ward", tooMany, TextEncoding::Utf8},
        {"Dock Ward", {Building("Inn", "AA"), Building("Inn", "ZZ")}, TextEncoding::Utf8},
    };
    for (const StreetList &list : lists) {
        const StreetState before = street.state();
        EXPECT_THROW(street.OpenStreetList(list), Failure);
        EXPECT_EQ(street.state(), before);
        EXPECT_TRUE(host.calls.empty());
    }
}

TEST_F(OpenStreetListTest, BaseMapThatCannotBeDrawnFails)
{
    EditState(street, [](StreetState &state) { state.MapRows[4][7] = 'Z'; });
    const StreetList list{"Dock Ward", {Building("Inn", "AA")}, TextEncoding::Utf8};
    try {
        street.OpenStreetList(list);
        FAIL() << "drew a Z";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.kind(), FailureKind::InvalidPicture);
    }
    EXPECT_EQ(host.count(HostCall::Kind::PublishMap), 0);
}

struct EncodingCase {
    const char *name;
    TextEncoding dataEncoding;
    StreetList list;
    TextEncoding expected;
};

class OpenStreetListEncoding : public OpenStreetListTest,
                               public ::testing::WithParamInterface<EncodingCase> {};

// Plain ASCII reads alike in either encoding, so only a list beyond it says which one it is in.
TEST_P(OpenStreetListEncoding, KeepsTheListsWhenItGoesBeyondAscii)
{
    EditState(street, [this](StreetState &state) { state.DataEncoding = GetParam().dataEncoding; });
    street.OpenStreetList(GetParam().list);
    EXPECT_EQ(street.dataEncoding(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, OpenStreetListEncoding,
    ::testing::Values(EncodingCase{"AsciiKeepsTheDataFiles",
                                   TextEncoding::Windows1252,
                                   {"Dock Ward", {Building("Inn", "AA")}, TextEncoding::Utf8},
                                   TextEncoding::Windows1252},
                      EncodingCase{"NotesBeyondAscii",
                                   TextEncoding::Utf8,
                                   {"Dock Ward",
                                    {Building("Inn", "AA", "x", "caf\u00e9")},
                                    TextEncoding::Windows1252},
                                   TextEncoding::Windows1252},
                      EncodingCase{"CaptionBeyondAscii",
                                   TextEncoding::Windows1252,
                                   {"F\u00eate Ward", {}, TextEncoding::Utf8},
                                   TextEncoding::Utf8}),
    [](const auto &info) { return info.param.name; });

struct RoundTripCase {
    std::string name;
    std::string dataFile; // empty: the fixed test town
    MapRowList map;
    int ward;
    int count;
    int shownCount; // the count box when saving: above `count`, entries never generated follow
};

// A town whose map has three free lots: a longer street leaves buildings unplaced.
MapRowList ThreeFreeLots()
{
    MapRowList rows = kTypicalMap;
    int kept = 0;
    for (std::string &row : rows) {
        for (char &letter : row) {
            if (letter == 'K' && ++kept > 3)
                letter = 'L';
        }
    }
    return rows;
}

class StreetListRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// A street saved and read back is the street that was saved, in its texts, its bytes and its map.
TEST_P(StreetListRoundTrip, GeneratedStreetComesBackWhole)
{
    const RoundTripCase &c = GetParam();
    DataFileBuilder town = FixedStreetData();
    town.section("[City Map]", {c.map.begin(), c.map.end()});
    town.single("[Condition]", "Clean, caf\xe9"); // Windows-1252
    const std::string dataFile = c.dataFile.empty() ? town.write() : c.dataFile;

    for (std::uint32_t seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        FakeHost savedHost;
        savedHost.countText = std::to_string(c.count);
        Street saved(savedHost);
        saved.setDataFilePath(dataFile);
        Random().seed(seed);
        saved.ReadStreetData();
        saved.chooseWard(static_cast<std::int16_t>(c.ward));
        savedHost.countText = std::to_string(c.shownCount);

        const std::string bytes = street::FormatStreetList(
            savedHost.wardCaptions[c.ward], saved.StreetBuildings(), saved.dataEncoding());
        // The bundled town's buildings have details: its lists carry the fifth field.
        EXPECT_EQ(street::AnyDetails(saved.StreetBuildings()),
                  c.dataFile == ORVANE_BUNDLED_DATA && c.count > 0);
        const TempDataFile file(bytes, "street.csv");
        const StreetList list = ReadStreetList(file.path());
        EXPECT_EQ(list.wardCaption, savedHost.wardCaptions[c.ward]);
        ASSERT_EQ(list.records.size(), saved.StreetBuildings().size());
        EXPECT_TRUE(
            std::equal(list.records.begin(), list.records.end(), saved.StreetBuildings().begin()));
        EXPECT_EQ(street::FormatStreetList(list.wardCaption, list.records, list.encoding), bytes);

        FakeHost openedHost;
        Street opened(openedHost);
        opened.setDataFilePath(dataFile);
        opened.ReadStreetData();
        EXPECT_EQ(opened.OpenStreetList(list), 0);
        EXPECT_EQ(opened.buildings(), saved.buildings());
        EXPECT_EQ(opened.mapCells(), saved.mapCells());
        EXPECT_EQ(openedHost.picture, savedHost.picture);
        EXPECT_EQ(opened.dataEncoding(), saved.dataEncoding());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Streets, StreetListRoundTrip,
    ::testing::Values(RoundTripCase{"Empty", "", kTypicalMap, 0, 0, 0},
                      RoundTripCase{"OneBuilding", "", kTypicalMap, 1, 1, 1},
                      RoundTripCase{"Seven", "", kTypicalMap, 0, 7, 7},
                      RoundTripCase{"Thirty", "", kTypicalMap, 1, 30, 30},
                      RoundTripCase{"EntriesNeverGenerated", "", kTypicalMap, 0, 4, 9},
                      RoundTripCase{"BuildingsLeftUnplaced", "", ThreeFreeLots(), 0, 6, 6},
                      RoundTripCase{"BundledTown", ORVANE_BUNDLED_DATA, kTypicalMap, 3, 30, 30},
                      RoundTripCase{"BundledTownFewer", ORVANE_BUNDLED_DATA, kTypicalMap, 5, 12,
                                    12}),
    [](const auto &info) { return info.param.name; });

struct CaptionCase {
    const char *name;
    const char *caption;
    std::optional<int> ward;
};

class WardCaptionMatch : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(WardCaptionMatch, FindsTheFirstWardSoNamed)
{
    const std::vector<std::string> captions{"Dock Ward",      "Market Ward", "Option1",
                                            "Caf\u00e9 Ward", "Option1",     "dock ward"};
    EXPECT_EQ(MatchWardCaption(GetParam().caption, captions), GetParam().ward);
}

INSTANTIATE_TEST_SUITE_P(Captions, WardCaptionMatch,
                         ::testing::Values(CaptionCase{"Exact", "Market Ward", 1},
                                           CaptionCase{"CaseAside", "mARKET wARD", 1},
                                           CaptionCase{"BlanksAside", " \tMarket Ward  ", 1},
                                           CaptionCase{"FirstOfTwo", "DOCK WARD", 0},
                                           CaptionCase{"SameNameTwice", "Option1", 2},
                                           CaptionCase{"BeyondAsciiExact", "Caf\u00e9 Ward", 3},
                                           CaptionCase{"BlankInsideCounts", "Market  Ward",
                                                       std::nullopt},
                                           CaptionCase{"Unknown", "Hill Ward", std::nullopt},
                                           CaptionCase{"Empty", "", std::nullopt}),
                         [](const auto &info) { return info.param.name; });

TEST(WardCaptionMatch, NoCaptionsNoWard)
{
    EXPECT_EQ(MatchWardCaption("Dock Ward", {}), std::nullopt);
}

class WardNameMatch : public ::testing::TestWithParam<CaptionCase> {};

// A name typed for a ward (the tool's --ward) names its caption whole or without " Ward".
TEST_P(WardNameMatch, FindsTheWardWithOrWithoutWard)
{
    const std::vector<std::string> captions{"Dock Ward", "Market Ward", "Old Ward Ward",
                                            "Caf\u00e9 Ward"};
    EXPECT_EQ(MatchWardName(GetParam().caption, captions), GetParam().ward);
}

INSTANTIATE_TEST_SUITE_P(Names, WardNameMatch,
                         ::testing::Values(CaptionCase{"WholeCaption", "Market Ward", 1},
                                           CaptionCase{"WithoutWard", "Market", 1},
                                           CaptionCase{"CaseAside", "mARKET", 1},
                                           CaptionCase{"BlanksAside", " market\t", 1},
                                           CaptionCase{"WardInTheName", "Old Ward", 2},
                                           CaptionCase{"BeyondAscii", "Caf\u00e9", 3},
                                           CaptionCase{"WardAlone", "Ward", std::nullopt},
                                           CaptionCase{"PartOfAName", "Mark", std::nullopt},
                                           CaptionCase{"Unknown", "Hill", std::nullopt},
                                           CaptionCase{"Empty", "", std::nullopt}),
                         [](const auto &info) { return info.param.name; });

} // namespace
} // namespace street::testing
