#include "street/failure.h"
#include "street/street.h"
#include "street/table.h"
#include "tests/support/street/edit_state.h"
#include "tests/support/street/temp_data_file.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using street::Street;
using street::TextEncoding;
using street::testing::EditState;
using street_data_test::TempDataFile;

// Records, in order, what the load asks of the window.
class LoadRecordingHost : public street::ErrorReporter,
                          public street::MapCanvas,
                          public street::StreetControls,
                          public street::StreetScreen,
                          public street::EventPump {
public:
    std::vector<std::string> calls;
    std::function<void()> onSelect; // runs inside showSelectedWard

    operator street::StreetHost() { return {*this, *this, *this, *this, *this}; }

    void setFileCaption(const std::string &path) override { calls.push_back("file " + path); }
    void setWardCaption(int index, const std::string &caption) override
    {
        calls.push_back("ward " + std::to_string(index) + " " + caption);
    }
    void showSelectedWard(int index) override
    {
        calls.push_back("select " + std::to_string(index));
        if (onSelect)
            onSelect();
    }
    void showErrorReport(const std::string &text) override { calls.push_back("report " + text); }
    void yieldToEvents() override { calls.push_back("yield"); }
    void drawCell(int, int, std::int16_t) override { calls.push_back("draw"); }
    void refreshMap() override { calls.push_back("refresh"); }
    void publishMap() override { calls.push_back("publish"); }
    std::string buildingCountText() override { return "7"; }
    void setBuildingCountText(const std::string &) override {}
    void showBusyPointer() override { calls.push_back("busy"); }
    void restorePointer() override { calls.push_back("pointer"); }
};

int OpenHandlesOf(const std::string &path)
{
    int count = 0;
    const auto target = std::filesystem::weakly_canonical(path);
    for (const auto &entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error) == target && !error)
            ++count;
    }
    return count;
}

const street::MapRowList kOldRows = {"old 0", "old 1", "old 2", "old 3", "old 4",
                                     "old 5", "old 6", "old 7", "old 8"};

std::string Lines(const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\r\n";
    return text;
}

const std::string kMap =
    Lines({"[City Map]", "KJKKKKKKJKKKKKKKJK", "KJKKAKKKJKKKKKKKJK", "JJJJJJJJJJJJJJJJJJ",
           "KJKKKKKKJKKKBKKKJK", "KJKKKKKKJKKKKKKKJK", "JJJJJJJJJJJJJJJJJJ", "KJKKKKKKJKCKKKKKJK",
           "KJKKKKKKJKKKKKKKJK", "KJKKKKKKJKKKKKKKJK"});
const street::MapRowList kNewRows = {
    "KJKKKKKKJKKKKKKKJK", "KJKKAKKKJKKKKKKKJK", "JJJJJJJJJJJJJJJJJJ",
    "KJKKKKKKJKKKBKKKJK", "KJKKKKKKJKKKKKKKJK", "JJJJJJJJJJJJJJJJJJ",
    "KJKKKKKKJKCKKKKKJK", "KJKKKKKKJKKKKKKKJK", "KJKKKKKKJKKKKKKKJK"};

struct LoadCase {
    std::string name;
    std::string content;
    std::vector<std::string> calls; // "{path}" stands for the file's path
    street::MapRowList rows;
    int currentWard;
};

class LoadStreetDataCases : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadStreetDataCases, HasItsEffectsInOrderAndStopsAtTheFirstFailure)
{
    const TempDataFile file(GetParam().content);
    LoadRecordingHost host;
    Street street(host);
    street.setDataFilePath(GetParam().name == "MissingFile" ? file.path() + ".gone" : file.path());
    EditState(street, [&](street::StreetState &state) { state.MapRows = kOldRows; });
    street.setCurrentWard(3);
    int handlesDuringSelect = -1;
    host.onSelect = [&] { handlesDuringSelect = OpenHandlesOf(file.path()); };

    street.ReadStreetData();

    std::vector<std::string> expected;
    for (std::string call : GetParam().calls) {
        if (const auto at = call.find("{path}"); at != std::string::npos)
            call.replace(at, 6, street.dataFilePath());
        expected.push_back(call);
    }
    EXPECT_EQ(host.calls, expected);
    EXPECT_EQ(street.mapRows(), GetParam().rows);
    EXPECT_EQ(street.currentWard(), GetParam().currentWard);
    EXPECT_EQ(OpenHandlesOf(file.path()), 0);
    if (handlesDuringSelect != -1) {
        EXPECT_EQ(handlesDuringSelect, 1) << "the file stays open while ward 0 is selected";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadStreetDataCases,
    ::testing::Values(
        LoadCase{"FourNames",
                 Lines({"Free text before", "[WardNames]", "3d10", "4", "Dock", "Market, old",
                        "\"Temple\"", "Noble"}) +
                     kMap,
                 {"file {path}", "ward 0 Dock Ward", "ward 1 Market, old Ward",
                  "ward 2 \"Temple\" Ward", "ward 3 Noble Ward", "select 0"},
                 kNewRows,
                 0},
        LoadCase{"SevenNames",
                 Lines({"[WardNames]", "", "7", "A", "B", "C", "D", "E", "F", "G"}) + kMap,
                 {"file {path}", "ward 0 A Ward", "ward 1 B Ward", "ward 2 C Ward", "ward 3 D Ward",
                  "ward 4 E Ward", "ward 5 F Ward",
                  "report Error: no such control: a seventh ward name on line 10 of "
                  "\"[WardNames]\" of city.dat (there are six ward options) has occured."},
                 kOldRows,
                 3},
        LoadCase{"CountLineWithoutNumberIsWhereTheMapSearchStarts",
                 Lines({"[WardNames]", "x"}) + kMap,
                 {"file {path}", "select 0"},
                 kNewRows,
                 0},
        LoadCase{"HeaderWithTrailingBlankIsNotFound",
                 Lines({"[WardNames] ", "x", "1", "Dock"}) + kMap,
                 {"file {path}", "report Error: end of file reached in city.dat after line 14 "
                                 "without finding \"[WardNames]\" (line 1 reads [WardNames] ; "
                                 "[WardNames] is never found) has occured."},
                 kOldRows,
                 3},
        LoadCase{"HeaderInOtherCaseIsNotFound",
                 Lines({"[wardnames]", "x", "0"}) + kMap,
                 {"file {path}", "report Error: end of file reached in city.dat after line 13 "
                                 "without finding \"[WardNames]\" (line 1 reads [wardnames]; "
                                 "[WardNames] is never found) has occured."},
                 kOldRows,
                 3},
        LoadCase{"CityMapBeforeWardNames",
                 kMap + Lines({"[WardNames]", "x", "2", "Dock", "Hill"}),
                 {"file {path}", "ward 0 Dock Ward", "ward 1 Hill Ward",
                  "report Error: end of file reached in city.dat after line 15 without finding "
                  "\"[City Map]\" has occured."},
                 kOldRows,
                 3},
        LoadCase{"ShortAndLongMapLines",
                 Lines({"[WardNames]", "x", "0", "[City Map]", "KJKKKKKKJKKK",
                        "KJKKKKKKJKKKKKKKJKLMNOPAB", "", "K", "K", "K", "K", "K", "K"}),
                 {"file {path}", "select 0"},
                 {"KJKKKKKKJKKK      ", "KJKKKKKKJKKKKKKKJK", std::string(18, ' '),
                  "K                 ", "K                 ", "K                 ",
                  "K                 ", "K                 ", "K                 "},
                 0},
        LoadCase{"OnlyFiveMapLines",
                 Lines({"[WardNames]", "x", "1", "Dock", "[City Map]", "JJJJJJJJJJJJJJJJJJ",
                        "JJJJJJJJJJJJJJJJJJ", "JJJJJJJJJJJJJJJJJJ", "JJJJJJJJJJJJJJJJJJ",
                        "JJJJJJJJJJJJJJJJJJ"}),
                 {"file {path}", "ward 0 Dock Ward",
                  "report Error: end of file reached in \"[City Map]\" of city.dat after line 10, "
                  "5 of 9 map rows read has occured."},
                 {"JJJJJJJJJJJJJJJJJJ", "JJJJJJJJJJJJJJJJJJ", "JJJJJJJJJJJJJJJJJJ",
                  "JJJJJJJJJJJJJJJJJJ", "JJJJJJJJJJJJJJJJJJ", "old 5", "old 6", "old 7", "old 8"},
                 3},
        LoadCase{"FileEndsInsideTheNames",
                 Lines({"[WardNames]", "x", "3", "Dock"}),
                 {"file {path}", "ward 0 Dock Ward",
                  "report Error: end of file reached in \"[WardNames]\" of city.dat after line 4, "
                  "1 of 3 names read has occured."},
                 kOldRows,
                 3},
        LoadCase{"NameCountTooLarge",
                 Lines({"[WardNames]", "x", "40000"}) + kMap,
                 {"file {path}", "report Error: overflow of the name count 40000 on line 3 of "
                                 "\"[WardNames]\" of city.dat has occured."},
                 kOldRows,
                 3},
        LoadCase{"MissingFile",
                 "",
                 {"file {path}", "report Error: file cannot be opened: \"{path}\" (No such file or "
                                 "directory) has occured."},
                 kOldRows,
                 3}),
    [](const auto &info) { return info.param.name; });

struct EncodingCase {
    std::string name;
    std::string firstName;
    std::string trailer; // after the map
    std::string caption;
    TextEncoding encoding;
};

class LoadStreetDataEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(LoadStreetDataEncoding, KeepsUtf8AndReadsOtherBytesAsWindows1252)
{
    const TempDataFile file(Lines({"[WardNames]", "x", "1", GetParam().firstName}) + kMap +
                            GetParam().trailer);
    LoadRecordingHost host;
    Street street(host);
    street.setDataFilePath(file.path());
    EditState(street, [&](street::StreetState &state) {
        state.DataEncoding = GetParam().encoding == TextEncoding::Utf8 ? TextEncoding::Windows1252
                                                                       : TextEncoding::Utf8;
    });
    street.ReadStreetData();
    ASSERT_EQ(host.calls.size(), 3u);
    EXPECT_EQ(host.calls[1], "ward 0 " + GetParam().caption);
    EXPECT_EQ(street.dataEncoding(), GetParam().encoding);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadStreetDataEncoding,
    ::testing::Values(
        EncodingCase{"Utf8", "Caf\xc3\xa9", "[Goods]\r\n\xe2\x82\xac\r\n", "Caf\xc3\xa9 Ward",
                     TextEncoding::Utf8},
        EncodingCase{"Windows1252", "Caf\xe9", "", "Caf\xc3\xa9 Ward", TextEncoding::Windows1252},
        // Only the bytes after the map tell: the whole file decides the encoding of a save.
        EncodingCase{"Windows1252AfterTheMap", "Plain", "[Goods]\r\n\x80 coins\r\n", "Plain Ward",
                     TextEncoding::Windows1252}),
    [](const auto &info) { return info.param.name; });

TEST(LoadStreetData, GenerationInsideTheSelectionDrawsFromTheStillOpenFile)
{
    const TempDataFile file(Lines({"[WardNames]", "x", "1", "Dock"}) + kMap +
                            Lines({"[Ward0]", "d+1", "1", "1,1,\"B\""}));
    LoadRecordingHost host;
    Street street(host);
    street.setDataFilePath(file.path());
    std::string drawn;
    host.onSelect = [&] {
        drawn = street::DrawTableEntry(street.dataFilePath(), "[Ward0]", 3, 0, host);
    };
    street.ReadStreetData();
    EXPECT_EQ(drawn, "B");
    EXPECT_EQ(host.calls.back(), "select 0");
}

TEST(LoadStreetData, AbandonedUnwindsThroughTheTrapAndClosesTheFile)
{
    const TempDataFile file(Lines({"[WardNames]", "x", "1", "Dock"}) + kMap);
    LoadRecordingHost host;
    Street street(host);
    street.setDataFilePath(file.path());
    host.onSelect = [] { throw street::Abandoned(); };
    EXPECT_THROW(street.ReadStreetData(), street::Abandoned);
    EXPECT_EQ(host.calls.back(), "select 0");
    EXPECT_EQ(OpenHandlesOf(file.path()), 0);
}

} // namespace
