// Files no game master means to load, and profiles no program means to write: a folder, a
// device, a named pipe without a writer, 100 MiB, a 50 MiB line without a line end, a million
// empty lines. Each gives its report or its street in good time, and a draw reads no more of the
// file than its own section.

#include "platform/profilestore.h"
#include "processprobe.h"
#include "street/failure.h"
#include "street/random.h"
#include "street/street.h"
#include "street/table.h"
#include "tests/support/street/fake_host.h"
#include "tests/support/street/finishes_within.h"
#include "tests/support/street/refused_paths.h"
#include "tests/support/street/street_data_fixture.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using street::testing::FakeHost;
using street::testing::FinishesWithin;
using street::testing::FixedStreetData;
using street::testing::RefusedPath;

constexpr std::int64_t kMebibyte = 1024 * 1024;
// A load or a generation of a sane file takes well under a second; this is for a slow sanitizer
// build on a busy machine.
constexpr auto kPatience = 60s;

// A folder of the test's own in which the hostile path is made; removed at the end.
class HostilePlace : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = ::testing::TempDir() + "orvane-hostile-XXXXXX";
        ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::string pathOf(const RefusedPath &refused) const
    {
        return street::testing::MakeRefusedPath(refused, folder, "pipe.dat");
    }

    // Writes `head`, then `tailBytes` more bytes of `tail` repeated, as the file `name`.
    std::string writeFile(const std::string &name, const std::string &head, const std::string &tail,
                          std::int64_t tailBytes) const
    {
        const std::string path = folder + "/" + name;
        std::ofstream out(path, std::ios::binary);
        out << head;
        std::string block;
        while (static_cast<std::int64_t>(block.size()) < kMebibyte)
            block += tail;
        block.resize(static_cast<std::size_t>(std::min<std::int64_t>(kMebibyte, tailBytes)));
        for (std::int64_t written = 0; written < tailBytes;) {
            const auto count = std::min<std::int64_t>(tailBytes - written, kMebibyte);
            out.write(block.data(), count);
            written += count;
        }
        return path;
    }

    std::string folder;
};

// The text of the fixed street's data file, to stand in a larger file.
std::string FixedStreetText()
{
    std::ifstream file(FixedStreetData().write(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

struct Outcome {
    std::vector<std::string> loadReports;
    std::vector<std::string> generateReports;
    int placed = 0; // buildings with a place on the map
};

// Loads the file and generates one street from it, against a window without a display.
Outcome LoadAndGenerate(const std::string &path, const std::string &count = "7")
{
    FakeHost host;
    host.countText = count;
    street::Street street(host);
    street.setDataFilePath(path);
    street.ReadStreetData();
    Outcome outcome{host.reports(), {}, 0};
    host.clearCalls();
    street.Generate();
    outcome.generateReports = host.reports();
    for (const street::BuildingRecord &building : street.buildings())
        outcome.placed += building.Location.size() == 2 && building.Location != "  " ? 1 : 0;
    return outcome;
}

class NotAFileCases : public HostilePlace, public ::testing::WithParamInterface<RefusedPath> {};

TEST_P(NotAFileCases, IsRefusedAtOnceByTheLoadTheGenerationAndADraw)
{
    const std::string path = pathOf(GetParam());
    const Outcome outcome =
        FinishesWithin(kPatience, "the load of " + path, [&] { return LoadAndGenerate(path); });
    ASSERT_EQ(outcome.loadReports.size(), 1u);
    EXPECT_NE(outcome.loadReports[0].find("file cannot be opened"), std::string::npos)
        << outcome.loadReports[0];
    ASSERT_EQ(outcome.generateReports.size(), 1u);
    EXPECT_NE(outcome.generateReports[0].find("file cannot be opened"), std::string::npos);

    FakeHost host;
    const auto kind = FinishesWithin(kPatience, "a draw from " + path, [&] {
        try {
            street::DrawTableEntry(path, "[Goods]", 3, 0, host);
        } catch (const street::Failure &failure) {
            return failure.kind();
        }
        return street::FailureKind::Platform;
    });
    EXPECT_EQ(kind, street::FailureKind::FileCannotBeOpened);
}

INSTANTIATE_TEST_SUITE_P(Paths, NotAFileCases, ::testing::ValuesIn(street::testing::kNotAFile),
                         street::testing::RefusedPathName);

// A whole data file with 100 MiB of notes after it: the street comes out, and a draw reads its
// section and no further (one read block at most past it) and holds little memory.
TEST_F(HostilePlace, HundredMebibyteFileGivesItsStreetAndADrawReadsOnlyItsSection)
{
    const std::string path =
        writeFile("city.dat", FixedStreetText(),
                  "; notes on the street, kept after every section\r\n", 100 * kMebibyte);
    const Outcome outcome =
        FinishesWithin(kPatience, "a 100 MiB data file", [&] { return LoadAndGenerate(path); });
    EXPECT_TRUE(outcome.loadReports.empty()) << outcome.loadReports.front();
    EXPECT_TRUE(outcome.generateReports.empty()) << outcome.generateReports.front();
    EXPECT_EQ(outcome.placed, 7);

    FakeHost host;
    reliability::ResetPeakResident();
    const std::int64_t peakBefore = reliability::PeakResidentBytes();
    const std::int64_t readBefore = reliability::BytesRead();
    EXPECT_EQ(street::DrawTableEntry(path, "[Temple]", 3, 0, host), "Moon");
    EXPECT_LT(reliability::BytesRead() - readBefore, 256 * 1024);
    EXPECT_LT(reliability::PeakResidentBytes() - peakBefore, 4 * kMebibyte);
    std::filesystem::remove(path);
}

// The line is streamed past in the search for each header, never held whole.
TEST_F(HostilePlace, FiftyMebibyteLineWithoutALineEndIsReportedWithoutBeingHeld)
{
    const std::string path = writeFile("city.dat", "", "x", 50 * kMebibyte);
    reliability::ResetPeakResident();
    const std::int64_t peakBefore = reliability::PeakResidentBytes();
    const Outcome outcome =
        FinishesWithin(kPatience, "a 50 MiB line", [&] { return LoadAndGenerate(path); });
    ASSERT_EQ(outcome.loadReports.size(), 1u);
    EXPECT_NE(outcome.loadReports[0].find("after line 1 without finding \"[WardNames]\""),
              std::string::npos)
        << outcome.loadReports[0];
    ASSERT_EQ(outcome.generateReports.size(), 1u);
    EXPECT_NE(outcome.generateReports[0].find("without finding \"[Ward0]\""), std::string::npos)
        << outcome.generateReports[0];
    EXPECT_LT(reliability::PeakResidentBytes() - peakBefore, 8 * kMebibyte);
}

TEST_F(HostilePlace, MillionEmptyLinesAloneAreReported)
{
    const std::string path = writeFile("city.dat", "", "\r\n", 2'000'000);
    const Outcome outcome =
        FinishesWithin(kPatience, "a million empty lines", [&] { return LoadAndGenerate(path); });
    ASSERT_EQ(outcome.loadReports.size(), 1u);
    EXPECT_NE(outcome.loadReports[0].find("after line 1000000 without finding"), std::string::npos)
        << outcome.loadReports[0];
    ASSERT_EQ(outcome.generateReports.size(), 1u);
}

// Every draw searches from the top, so each one walks the million lines before its section.
TEST_F(HostilePlace, MillionEmptyLinesBeforeTheSectionsStillGiveTheStreet)
{
    const std::string path = writeFile("city.dat", "", "\r\n", 2'000'000);
    std::ofstream(path, std::ios::binary | std::ios::app) << FixedStreetText();
    const Outcome outcome = FinishesWithin(kPatience, "a million empty lines before the sections",
                                           [&] { return LoadAndGenerate(path, "2"); });
    EXPECT_TRUE(outcome.loadReports.empty()) << outcome.loadReports.front();
    EXPECT_TRUE(outcome.generateReports.empty()) << outcome.generateReports.front();
    EXPECT_EQ(outcome.placed, 2);
}

// The shared profile: a folder, a device or a named pipe where the profile file should be is read
// as holding no keys and is never written, and neither blocks start-up.
class HostileProfile : public HostilePlace, public ::testing::WithParamInterface<RefusedPath> {};

TEST_P(HostileProfile, ReadsAsEmptyAndIsNeverWritten)
{
    const std::string path = pathOf(GetParam());
    platform::ProfileStore store(path);
    const std::string value = FinishesWithin(kPatience, "a read of the profile " + path, [&] {
        return store.readString("KarvoSoftware", "mervick", "(none)");
    });
    EXPECT_EQ(value, "(none)");
    if (GetParam().path == "/dev/zero")
        return; // writing would put a lock file beside /dev/zero
    const bool written = FinishesWithin(kPatience, "a write of the profile " + path, [&] {
        return store.writeString("KarvoSoftware", "Orvane", "/usr/bin/orvane");
    });
    EXPECT_FALSE(written);
    EXPECT_FALSE(std::filesystem::is_regular_file(path));
}

INSTANTIATE_TEST_SUITE_P(Paths, HostileProfile, ::testing::ValuesIn(street::testing::kNotAFile),
                         street::testing::RefusedPathName);

} // namespace
