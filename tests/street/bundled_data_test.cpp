// The street data files and the help file that ship with Orvane: every table of city.dat answers
// every roll of its dice, every ward yields classes that exist, every building type gets its
// picture and its notes, the details of both towns are whole, short-named and alike in their
// wording, and the example file printed in the help really works.

#include "street/detailforms.h"
#include "street/details.h"
#include "street/detailtables.h"
#include "street/failure.h"
#include "street/host.h"
#include "street/iconclass.h"
#include "street/model.h"
#include "street/random.h"
#include "street/street.h"
#include "street/table.h"
#include "tests/support/street/param_name.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using street_test::ParamName;

const std::string kBundledData = ORVANE_BUNDLED_DATA;

std::string ReadWholeFile(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RecordingReporter : public street::ErrorReporter {
public:
    void showErrorReport(const std::string &text) override { reports.push_back(text); }
    std::vector<std::string> reports;
};

// A window without a display: keeps the captions and the count box, checks icon codes as the icon
// sheet does, and collects every report.
class RecordingHost : public street::ErrorReporter,
                      public street::MapCanvas,
                      public street::StreetControls,
                      public street::StreetScreen,
                      public street::EventPump {
public:
    operator street::StreetHost() { return {*this, *this, *this, *this, *this}; }

    void showErrorReport(const std::string &text) override { reports.push_back(text); }
    void yieldToEvents() override {}
    void drawCell(int, int, std::int16_t iconCode) override
    {
        if (iconCode < 0 || iconCode >= street::kIconCount)
            throw street::Failure(street::FailureKind::InvalidPicture, "no such picture");
    }
    void refreshMap() override {}
    void publishMap() override {}
    void setFileCaption(const std::string &path) override { fileCaption = path; }
    void setWardCaption(int index, const std::string &caption) override
    {
        wardCaptions.at(index) = caption;
    }
    void showSelectedWard(int index) override { selectedWard = index; }
    std::string buildingCountText() override { return countText; }
    void setBuildingCountText(const std::string &text) override { countText = text; }
    void showBusyPointer() override {}
    void restorePointer() override {}

    std::vector<std::string> reports;
    std::string fileCaption;
    std::vector<std::string> wardCaptions = std::vector<std::string>(6);
    int selectedWard = -1;
    std::string countText = "30";
};

struct TableCase {
    const char *header;
    int items;
    std::int16_t column;
};

std::ostream &operator<<(std::ostream &out, const TableCase &table)
{
    return out << table.header << " column " << table.column;
}

const TableCase kTables[] = {
    {"[Ward0]", 3, 0},     {"[Ward1]", 3, 0},    {"[Ward2]", 3, 0},    {"[Ward3]", 3, 0},
    {"[Ward4]", 3, 0},     {"[Ward5]", 3, 0},    {"[CLASS B]", 3, 0},  {"[CLASS C]", 3, 0},
    {"[CLASS D]", 3, 0},   {"[Function]", 5, 0}, {"[Function]", 5, 1}, {"[Function]", 5, 2},
    {"[Condition]", 3, 0}, {"[Goods]", 3, 0},    {"[Contents]", 3, 0}, {"[Temple]", 3, 0},
};

class BundledTable : public ::testing::TestWithParam<TableCase> {};

TEST_P(BundledTable, ManyDrawsNeverFailNorReportAndAlwaysGiveAText)
{
    const TableCase table = GetParam();
    street::Random().seed(20240611);
    RecordingReporter reporter;
    for (int draw = 0; draw < 2000; ++draw) {
        std::string text;
        ASSERT_NO_THROW(text = street::DrawTableEntry(kBundledData, table.header, table.items,
                                                      table.column, reporter))
            << "draw " << draw;
        ASSERT_FALSE(text.empty()) << "draw " << draw;
    }
    EXPECT_EQ(reporter.reports, std::vector<std::string>());
}

// The smallest and largest roll of a plain "NdS", "NdS+K" or "NdS-K": each die adds 0 to S.
std::pair<int, int> RollRange(const std::string &dice)
{
    const char *at = dice.data();
    const char *const end = at + dice.size();
    const auto readNumber = [&](int &value) {
        if (at == end || *at < '0' || *at > '9')
            return false;
        at = std::from_chars(at, end, value).ptr;
        return true;
    };
    int dieCount = 0;
    int sides = 0;
    int modifier = 0;
    bool plain = readNumber(dieCount) && at != end && *at++ == 'd' && readNumber(sides);
    if (plain && at != end) {
        const char sign = *at++;
        plain = (sign == '+' || sign == '-') && readNumber(modifier);
        if (sign == '-')
            modifier = -modifier;
    }
    if (!plain || at != end) {
        ADD_FAILURE() << "the bundled file keeps to plain dice, not \"" << dice << "\"";
        return {0, 0};
    }
    return {modifier, dieCount * sides + modifier};
}

// Every roll of the section's dice finds a row, and every row of the section is rolled by some.
void ExpectDiceCoverEveryRow(const street::TableSection &section, std::int16_t column)
{
    const auto [lowest, highest] = RollRange(section.dice);
    const int fileRows = static_cast<int>(section.table.size()) - 1;

    RecordingReporter reporter;
    std::set<int> rowsRolled;
    for (int roll = lowest; roll <= highest; ++roll) {
        const std::string text =
            street::LookupTable(static_cast<std::int16_t>(roll), section.table, column, reporter);
        EXPECT_FALSE(text.empty()) << "roll " << roll;
        const auto row = std::find_if(section.table.begin(), section.table.end(),
                                      [roll](const street::TableRow &r) { return r.High >= roll; });
        rowsRolled.insert(static_cast<int>(row - section.table.begin()));
    }
    EXPECT_EQ(reporter.reports, std::vector<std::string>());
    for (int row = 0; row < fileRows; ++row)
        EXPECT_TRUE(rowsRolled.count(row))
            << "row " << row + 1 << " (\"" << section.table[row].Text[column]
            << "\") is never rolled by " << section.dice;
}

TEST_P(BundledTable, EveryRollOfItsDiceFindsARowAndEveryRowCanBeRolled)
{
    const TableCase table = GetParam();
    ExpectDiceCoverEveryRow(street::ReadTableSection(kBundledData, table.header, table.items),
                            table.column);
}

INSTANTIATE_TEST_SUITE_P(EveryTable, BundledTable, ::testing::ValuesIn(kTables),
                         [](const auto &info) {
                             return ParamName(info.param.header) + "_column" +
                                    std::to_string(info.param.column);
                         });

TEST(BundledData, EveryHeaderStandsOnceAndEveryLineEndsWithCrLf)
{
    const std::string bytes = ReadWholeFile(kBundledData);
    ASSERT_FALSE(bytes.empty()) << kBundledData;
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");

    std::vector<std::string> lines;
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = bytes.find('\n', start);
        ASSERT_NE(end, std::string::npos);
        ASSERT_GT(end, start) << "a bare LF after byte " << start;
        ASSERT_EQ(bytes[end - 1], '\r') << "a bare LF after byte " << start;
        lines.push_back(bytes.substr(start, end - 1 - start));
        start = end + 1;
    }
    for (const char *header :
         {"[WardNames]", "[City Map]", "[Ward0]", "[Ward1]", "[Ward2]", "[Ward3]", "[Ward4]",
          "[Ward5]", "[CLASS B]", "[CLASS C]", "[CLASS D]", "[Function]", "[Condition]", "[Goods]",
          "[Contents]", "[Temple]"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), header), 1) << header;
}

TEST(BundledData, LoadsSixWardsAndABaseMapWithRoomForThirtyBuildings)
{
    RecordingHost host;
    street::Street city(host);
    city.setDataFilePath(kBundledData);
    city.ReadStreetData();

    EXPECT_EQ(host.reports, std::vector<std::string>());
    EXPECT_EQ(host.fileCaption, kBundledData);
    EXPECT_EQ(host.selectedWard, 0);
    for (const std::string &caption : host.wardCaptions) {
        EXPECT_GT(caption.size(), std::string(" Ward").size()) << caption;
        EXPECT_TRUE(caption.ends_with(" Ward")) << caption;
    }
    EXPECT_EQ(std::set<std::string>(host.wardCaptions.begin(), host.wardCaptions.end()).size(), 6u);

    int freeLots = 0;
    int streets = 0;
    for (const std::string &row : city.mapRows()) {
        EXPECT_TRUE(std::all_of(row.begin(), row.end(), [](char c) {
            return c >= 'A' && c <= 'P';
        })) << row;
        freeLots += static_cast<int>(std::count(row.begin(), row.end(), 'K'));
        streets += static_cast<int>(std::count(row.begin(), row.end(), 'J'));
    }
    EXPECT_GE(freeLots, 40);
    EXPECT_GT(streets, 0);
}

TEST(BundledData, WardTablesYieldOnlyClassesBCOrDThatHaveTheirSection)
{
    for (int ward = 0; ward < 6; ++ward) {
        const std::string header = "[Ward" + std::to_string(ward) + "]";
        const street::RandomTable table = street::ReadTableSection(kBundledData, header, 3).table;
        for (std::size_t row = 0; row + 1 < table.size(); ++row) {
            const std::string &code = table[row].Text[0];
            SCOPED_TRACE(header + " row " + std::to_string(row + 1) + " \"" + code + "\"");
            ASSERT_FALSE(code.empty());
            EXPECT_TRUE(code[0] == 'B' || code[0] == 'C' || code[0] == 'D');
            EXPECT_EQ(code.find(' '), std::string::npos);
            EXPECT_NO_THROW(street::ReadTableSection(kBundledData, "[CLASS " + code + "]", 3));
        }
    }
}

TEST(BundledData, EveryBuildingTypeGetsItsPictureAndItsNotes)
{
    const street::RandomTable table = street::ReadTableSection(kBundledData, "[Function]", 5).table;
    std::set<int> pictures;
    for (int column = 0; column < 3; ++column) {
        bool plainInn = false;
        for (std::size_t row = 0; row + 1 < table.size(); ++row) {
            const std::string &type = table[row].Text[column];
            SCOPED_TRACE("row " + std::to_string(row + 1) + " \"" + type + "\"");
            const int picture = street::IconCodeForType(type);
            EXPECT_NE(picture, street::kFreeLot) << "no picture: drawn as an empty lot";
            pictures.insert(picture);
            plainInn = plainInn || type == "Inn";

            // Notes go by how the type begins, the picture by what it holds: keep them in step.
            const bool shopNotes = type.starts_with("Sho");
            const bool warehouseNotes = type.starts_with("War");
            const bool templeNotes = type.starts_with("Temple");
            EXPECT_EQ(picture == 1, shopNotes && type.starts_with("Shop"));
            EXPECT_EQ(picture == 5, warehouseNotes && type.starts_with("Warehouse"));
            EXPECT_EQ(picture == 2, templeNotes);
        }
        EXPECT_TRUE(plainInn) << "column " << column << " has no type of exactly \"Inn\"";
    }
    EXPECT_EQ(pictures, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

// Generates full streets of `count` buildings in each of the first `wards` wards under several
// seeds and checks that each building was made whole and placed on a lot of its own.
void ExpectWholeStreets(const std::string &dataPath, int wards, const std::string &count)
{
    RecordingHost host;
    street::Street city(host);
    city.setDataFilePath(dataPath);
    city.ReadStreetData();
    host.countText = count;
    const int buildings = std::stoi(count);
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        for (int ward = 0; ward < wards; ++ward) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", ward " + std::to_string(ward));
            street::Random().seed(seed);
            city.setCurrentWard(static_cast<std::int16_t>(ward));
            city.Generate();
            ASSERT_EQ(host.reports, std::vector<std::string>());

            std::set<std::string> locations;
            for (int i = 0; i < buildings; ++i) {
                const street::BuildingRecord &building = city.buildings()[i];
                EXPECT_FALSE(building.Type.empty()) << i;
                EXPECT_FALSE(building.Description.empty()) << i;
                EXPECT_TRUE(locations.insert(building.Location).second)
                    << building.Type << " shares " << building.Location;
                const bool wantsNotes = building.Type.starts_with("Sho") ||
                                        building.Type.starts_with("War") ||
                                        building.Type.starts_with("Temple");
                EXPECT_EQ(!building.Notes.empty(), wantsNotes) << building.Type;
            }
        }
    }
}

TEST(BundledData, EveryWardGeneratesThirtyBuildingsWithoutAReport)
{
    ExpectWholeStreets(kBundledData, 6, "30");
}

// A copy of `dataPath` without its "[Details]" section: the tables it names stay, unread.
std::string WithoutDetails(const std::string &dataPath)
{
    std::string bytes = ReadWholeFile(dataPath);
    const std::size_t start = bytes.find("[Details]\r\n");
    const std::size_t end = bytes.find("\r\n[", start);
    EXPECT_NE(start, std::string::npos) << dataPath;
    if (start != std::string::npos)
        bytes.erase(start, end == std::string::npos ? std::string::npos : end + 2 - start);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) /
                                       ("orvane-no-details-" + std::to_string(::getpid()) + "-" +
                                        std::filesystem::path(dataPath).filename().string());
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

class BundledDetails : public ::testing::TestWithParam<std::string> {};

// Details come from streams of their own: a seed gives the same buildings with or without them,
// and every building of the bundled towns has someone in it with a tale to tell.
TEST_P(BundledDetails, ChangeNoBuildingAndGiveEveryBuildingAnOwnerAndARumourOrAHook)
{
    const std::string dataPath =
        (std::filesystem::path(kBundledData).parent_path() / GetParam()).string();
    const std::string plainPath = WithoutDetails(dataPath);
    RecordingHost host, plainHost;
    street::Street town(host), plain(plainHost);
    town.setDataFilePath(dataPath);
    plain.setDataFilePath(plainPath);
    town.ReadStreetData();
    plain.ReadStreetData();
    host.countText = plainHost.countText = "30";
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        for (std::int16_t ward = 0; ward < street::kWardCount; ++ward) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", ward " + std::to_string(ward));
            for (street::Street *street : {&town, &plain}) {
                street::Random().seed(seed);
                street->setCurrentWard(ward);
                street->Generate();
            }
            ASSERT_EQ(host.reports, std::vector<std::string>());
            for (int i = 0; i < 30; ++i) {
                street::BuildingRecord building = town.buildings()[i];
                std::set<std::string> labels;
                for (const street::BuildingDetail &detail : building.Details) {
                    EXPECT_FALSE(detail.text.empty()) << detail.label;
                    EXPECT_EQ(detail.text.find('{'), std::string::npos) << detail.text;
                    labels.insert(detail.label);
                }
                EXPECT_TRUE(labels.contains("Owner")) << building.Type;
                EXPECT_TRUE(labels.contains("Rumour") || labels.contains("Hook")) << building.Type;
                building.Details.clear();
                EXPECT_EQ(building, plain.buildings()[i]);
            }
        }
    }
}

// An owner is a name with at most one title, "Captain Ketil Brine", never a title in full: the
// rumours and hooks of the same building name the owner again, word for word. And a street of 30
// buildings, with tables of at least 40 rows, never gives a manner, rumour or hook twice.
TEST_P(BundledDetails, NameEveryOwnerInFourWordsAtMostAndRepeatNoMannerRumourOrHook)
{
    const std::string dataPath =
        (std::filesystem::path(kBundledData).parent_path() / GetParam()).string();
    RecordingHost host;
    street::Street town(host);
    town.setDataFilePath(dataPath);
    town.ReadStreetData();
    host.countText = "30";
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        for (std::int16_t ward = 0; ward < street::kWardCount; ++ward) {
            SCOPED_TRACE("seed " + std::to_string(seed) + ", ward " + std::to_string(ward));
            street::Random().seed(seed);
            town.setCurrentWard(ward);
            town.Generate();
            ASSERT_EQ(host.reports, std::vector<std::string>());
            std::map<std::string, std::set<std::string>> told;
            for (int i = 0; i < 30; ++i) {
                for (const street::BuildingDetail &detail : town.buildings()[i].Details) {
                    if (detail.label == "Owner") {
                        EXPECT_LE(std::count(detail.text.begin(), detail.text.end(), ' '), 3)
                            << detail.text;
                    }
                    if (detail.label == "Manner" || detail.label == "Rumour" ||
                        detail.label == "Hook") {
                        EXPECT_TRUE(told[detail.label].insert(detail.text).second)
                            << detail.label << " twice: " << detail.text;
                    }
                }
            }
            EXPECT_EQ(told.size(), 3U);
        }
    }
}

// How a detail's text begins after its label: with a capital ("They say", a name) or in lower
// case ("a bed", "4 copper"). A form at the start begins as what it gives: a dice roll in lower
// case, an earlier detail (a name) with a capital, a nested table as its first row begins.
bool OpensWithACapital(const std::string &dataPath, const std::string &text, int depth = 0)
{
    const std::optional<street::DetailForm> form = street::NextDetailForm(text, 0);
    if (!form || form->offset > 0 || depth > street::kMostDetailDepth)
        return !text.empty() && text[0] >= 'A' && text[0] <= 'Z';
    if (form->kind == street::DetailFormKind::Table) {
        const street::RandomTable rows =
            street::ReadTableSection(dataPath, std::string(form->name), 3).table;
        return OpensWithACapital(dataPath, rows.front().Text[0], depth + 1);
    }
    return form->kind == street::DetailFormKind::Label;
}

// Every table a "[Details]" line names answers every roll of its dice with a row and rolls every
// row; a label's rows read alike, all opening with a capital or none, all ending with a full stop
// or none; and a detail every building gets has 40 rows or more, so that a street of 30 buildings
// can give each a row of its own.
TEST_P(BundledDetails, TablesCoverTheirDiceReadAlikeAndHaveRowsForAWholeStreet)
{
    const std::string dataPath =
        (std::filesystem::path(kBundledData).parent_path() / GetParam()).string();
    street::DetailTables tables(dataPath);
    RecordingReporter reporter;
    tables.showReadFailure(reporter);
    ASSERT_EQ(reporter.reports, std::vector<std::string>());
    ASSERT_FALSE(tables.lines().empty());
    for (const street::DetailLine &line : tables.lines()) {
        SCOPED_TRACE(line.label + " " + line.header);
        const street::TableSection section = street::ReadTableSection(dataPath, line.header, 3);
        ExpectDiceCoverEveryRow(section, 0);

        const std::string &first = section.table.front().Text[0];
        for (std::size_t row = 0; row + 1 < section.table.size(); ++row) {
            const std::string &text = section.table[row].Text[0];
            EXPECT_EQ(OpensWithACapital(dataPath, text), OpensWithACapital(dataPath, first))
                << "\"" << text << "\" opens unlike \"" << first << "\"";
            EXPECT_EQ(text.ends_with('.'), first.ends_with('.'))
                << "\"" << text << "\" ends unlike \"" << first << "\"";
        }
        if (line.types == std::vector<std::string>{"*"}) {
            EXPECT_GE(section.table.size() - 1, 40u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Towns, BundledDetails, ::testing::Values("city.dat", "village.dat"),
                         [](const auto &info) { return ParamName(info.param); });

// The example data file printed in the help, with the HTML entities of the page undone.
std::string HelpExampleDataFile()
{
    const std::filesystem::path helpPath =
        std::filesystem::path(kBundledData).parent_path() / "street.hlp";
    const std::string page = ReadWholeFile(helpPath);
    const std::size_t anchor = page.find("<a name=\"example\">");
    const std::size_t open = page.find("<pre>", anchor);
    const std::size_t close = page.find("</pre>", open);
    if (anchor == std::string::npos || open == std::string::npos || close == std::string::npos) {
        ADD_FAILURE() << "no example in " << helpPath;
        return {};
    }
    std::string text = page.substr(open + 5, close - open - 5);
    if (text.starts_with('\n'))
        text.erase(0, 1);
    for (const auto &[entity, character] : std::initializer_list<std::pair<std::string, char>>{
             {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&#39;", '\''}, {"&amp;", '&'}}) {
        for (std::size_t at = text.find(entity); at != std::string::npos;
             at = text.find(entity, at + 1))
            text.replace(at, entity.size(), 1, character);
    }
    return text;
}

TEST(HelpExample, TheExampleFileOfTheHelpGeneratesWholeStreets)
{
    const std::string example = HelpExampleDataFile();
    ASSERT_NE(example.find("[WardNames]"), std::string::npos);
    const std::filesystem::path path =
        std::filesystem::path(::testing::TempDir()) /
        ("orvane-help-example-" + std::to_string(::getpid()) + ".dat");
    std::ofstream(path, std::ios::binary) << example;
    ExpectWholeStreets(path.string(), 2, "30");
    std::filesystem::remove(path);
}

} // namespace
