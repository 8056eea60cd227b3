/*
 * Loads broken data files through Street::ReadStreetData, then draws from their "[Goods]" section
 * with DrawTableEntry, checking that each ends in the named report or Failure kind. Each case
 * gives bytes for a temporary file, or names a folder, a named pipe or a device to use instead,
 * plus the report fragment expected from the load and the failure kind expected from the draw. The
 * draw runs whether the load passed or not, so a section can be read even from a file whose load
 * is refused.
 */
#include "street/failure.h"
#include "street/street.h"
#include "street/table.h"
#include "tests/support/street/temp_data_file.h"

#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

using street::Failure;
using street::FailureKind;
using street_data_test::TempDataFile;

// Stands in for the window: keeps reports and whether a ward was selected, answers "7" for the
// count box, and ignores drawing.
class ReportOnlyHost : public street::ErrorReporter,
                       public street::MapCanvas,
                       public street::StreetControls,
                       public street::StreetScreen,
                       public street::EventPump {
public:
    std::vector<std::string> reports;
    bool selected = false;

    // The StreetHost made here refers back to this object, so the host must outlive the street it
    // is given to.
    operator street::StreetHost() { return {*this, *this, *this, *this, *this}; }

    void showErrorReport(const std::string &text) override { reports.push_back(text); }
    void showSelectedWard(int) override { selected = true; }
    void setFileCaption(const std::string &) override {}
    // Fails the test if any file leads the loader to caption a ward outside 0 to 5.
    void setWardCaption(int index, const std::string &) override
    {
        ASSERT_GE(index, 0);
        ASSERT_LE(index, 5);
    }
    void yieldToEvents() override {}
    void drawCell(int, int, std::int16_t) override {}
    void refreshMap() override {}
    void publishMap() override {}
    std::string buildingCountText() override { return "7"; }
    void setBuildingCountText(const std::string &) override {}
    void showBusyPointer() override {}
    void restorePointer() override {}
};

// A fixed seed gives the same 256 KiB of bytes every run, so a failure can be repeated.
std::string BinaryNoise()
{
    std::mt19937 engine(11);
    std::string bytes(256 * 1024, '\0');
    for (char &byte : bytes)
        byte = static_cast<char>(engine() & 0xFF);
    return bytes;
}

// A map whose first line is three characters and whose other nine are one character each; the case
// named for it expects such a map to load without a report.
const std::string kMap = "[City Map]\r\nKJK\r\nK\r\nK\r\nK\r\nK\r\nK\r\nK\r\nK\r\nK\r\n";

struct BadFileCase {
    std::string name;
    std::string content;
    std::string path;       // "folder", "fifo" or a device; empty: the content as a file
    std::string loadReport; // a part of the load's report; empty: the load succeeds
    std::optional<FailureKind> drawFailure; // of a draw from "[Goods]"; none: the draw succeeds
};

class BadDataFiles : public ::testing::TestWithParam<BadFileCase> {};

// However broken the file, loading and drawing end with the failure named for it: no crash, no
// hang, no memory fault (this runs under the sanitizers too).
TEST_P(BadDataFiles, FailCleanlyWithTheNamedFailure)
{
    const TempDataFile file(GetParam().content);
    std::string path = file.path();
    // A folder, a pipe made in the file's folder, or a device path replaces the written file;
    // mkfifo must succeed or the case stops.
    if (GetParam().path == "folder") {
        path = file.folder().string();
    } else if (GetParam().path == "fifo") {
        path = (file.folder() / "pipe.dat").string();
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    } else if (!GetParam().path.empty()) {
        path = GetParam().path;
    }

    ReportOnlyHost host;
    street::Street street(host);
    street.setDataFilePath(path);
    street.ReadStreetData();
    // A passing load reports nothing and selects a ward; a failing one gives exactly one report
    // holding the fragment and selects none.
    if (GetParam().loadReport.empty()) {
        EXPECT_TRUE(host.reports.empty()) << host.reports.front();
        EXPECT_TRUE(host.selected);
    } else {
        ASSERT_EQ(host.reports.size(), 1u);
        EXPECT_NE(host.reports[0].find(GetParam().loadReport), std::string::npos)
            << host.reports[0];
        EXPECT_FALSE(host.selected);
    }

    // The load's reports are cleared so they cannot mix with those of the draw, which uses the
    // same host as its reporter.
    host.reports.clear();
    try {
        street::DrawTableEntry(path, "[Goods]", 3, 0, host);
        EXPECT_FALSE(GetParam().drawFailure.has_value()) << "drew";
    } catch (const Failure &failure) {
        ASSERT_TRUE(GetParam().drawFailure.has_value()) << failure.description();
        EXPECT_EQ(failure.kind(), *GetParam().drawFailure) << failure.description();
    }
}

// In DiceTotalOverflows the dice 32767d32767 can total up to 32767 times 32767, so the draw must
// fail with Overflow; in CountOf32767 a row count of 32767 over one real row runs the reader to
// the end of the file; RowOfManyCommas lacks [WardNames] and is refused at load, yet its [Goods]
// section still draws.
INSTANTIATE_TEST_SUITE_P(
    Files, BadDataFiles,
    ::testing::Values(
        BadFileCase{"BinaryBytes", BinaryNoise(), "", "without finding \"[WardNames]\"",
                    FailureKind::EndOfFile},
        BadFileCase{"MillionCharacterLines",
                    "[WardNames]\r\n" + std::string(1'000'000, 'x') + "\r\n" +
                        std::string(1'000'000, '9') + "\r\n[Goods]\r\n1d" +
                        std::string(1'000'000, '6') + "\r\n1\r\n1,6,x\r\n",
                    "", "overflow of the name count inf", FailureKind::Overflow},
        BadFileCase{"CountOf32767",
                    "[WardNames]\r\nx\r\n32767\r\na\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\n" + kMap +
                        "[Goods]\r\n1d6\r\n32767\r\n1,6,x\r\n",
                    "", "no such control", FailureKind::EndOfFile},
        BadFileCase{"NegativeCounts",
                    "[WardNames]\r\nx\r\n-5\r\n" + kMap + "[Goods]\r\n1d6\r\n-1\r\n", "", "",
                    FailureKind::SubscriptOutOfRange},
        BadFileCase{"HugeCounts",
                    "[WardNames]\r\nx\r\n1e308\r\n" + kMap + "[Goods]\r\n1d6\r\n-1e308\r\n", "",
                    "overflow of the name count", FailureKind::Overflow},
        BadFileCase{"MissingSections", "free text\r\nonly\r\n", "",
                    "without finding \"[WardNames]\"", FailureKind::EndOfFile},
        BadFileCase{"MapLineOfThreeCharacters",
                    "[WardNames]\r\nx\r\n0\r\n" + kMap + "[Goods]\r\n1d6\r\n1\r\n1,6,x\r\n", "", "",
                    std::nullopt},
        BadFileCase{"DiceTotalOverflows",
                    "[WardNames]\r\nx\r\n0\r\n" + kMap + "[Goods]\r\n32767d32767\r\n0\r\n", "", "",
                    FailureKind::Overflow},
        BadFileCase{"RowOfManyCommas",
                    "[Goods]\r\nd+1\r\n1\r\n1,2" + std::string(100000, ',') + "\r\n", "",
                    "without finding \"[WardNames]\"", std::nullopt},
        BadFileCase{"EmptyFile", "", "", "without finding \"[WardNames]\"", FailureKind::EndOfFile},
        BadFileCase{"Folder", "", "folder", "is a folder", FailureKind::FileCannotBeOpened},
        BadFileCase{"NamedPipe", "", "fifo", "not a regular file", FailureKind::FileCannotBeOpened},
        BadFileCase{"DevZero", "", "/dev/zero", "not a regular file",
                    FailureKind::FileCannotBeOpened}),
    [](const auto &info) { return info.param.name; });

} // namespace
