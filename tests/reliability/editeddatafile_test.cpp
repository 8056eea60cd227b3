// The data file is edited while the program runs: between generations, during one, and while the
// load still holds it open. The next draw reads the file as it is then, and whatever is missing
// is reported; nothing crashes. Each case runs with the two ways editors save: rewriting the
// file in place, and writing a new file that is renamed over the old one.

#include "street/random.h"
#include "street/street.h"
#include "tests/support/street/fake_host.h"
#include "tests/support/street/street_data_fixture.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

using street::testing::DataFileBuilder;
using street::testing::FakeHost;
using street::testing::FixedStreetData;
using street::testing::HostCall;

enum class SaveStyle { InPlace, Renamed };

// The fixed street with ward 0 now yielding class C (Temple) and the condition table grown by a
// row that every roll now reaches ("Dusty").
DataFileBuilder EditedStreetData()
{
    DataFileBuilder data = FixedStreetData();
    data.table("[Ward0]", "0d1+2", {"1,1,B", "2,100,C"});
    data.table("[Condition]", "0d1+2", {"1,1,Clean", "2,100,Dusty"});
    return data;
}

class EditedDataFile : public ::testing::TestWithParam<SaveStyle> {
protected:
    void SetUp() override
    {
        path = FixedStreetData().write();
        street.setDataFilePath(path);
        street.ReadStreetData();
        ASSERT_TRUE(host.reports().empty()) << host.reports().front();
        host.clearCalls();
        street::Random().seed(3);
    }

    void save(const DataFileBuilder &data) const
    {
        std::ifstream written(data.write(), std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(written), {}};
        if (GetParam() == SaveStyle::InPlace) {
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
        } else {
            std::ofstream(path + ".new", std::ios::binary) << bytes;
            std::filesystem::rename(path + ".new", path);
        }
    }
    void remove() const { std::filesystem::remove(path); }

    std::vector<std::string> types() const
    {
        std::vector<std::string> types;
        for (int index = 0; index < 7; ++index)
            types.push_back(street.buildings()[index].Type);
        return types;
    }
    // The one report shown, or a failure of the test when there is not exactly one.
    std::string onlyReport() const
    {
        const std::vector<std::string> reports = host.reports();
        EXPECT_EQ(reports.size(), 1u);
        return reports.empty() ? std::string() : reports.front();
    }

    FakeHost host;
    street::Street street{host};
    std::string path;
};

TEST_P(EditedDataFile, TheNextGenerationDrawsFromTheTablesAsTheyAreThen)
{
    street.Generate();
    EXPECT_EQ(types(), std::vector<std::string>(7, "Shop"));
    EXPECT_EQ(street.buildings()[0].Description, "Busy Clean");

    save(EditedStreetData());
    street.Generate();
    EXPECT_TRUE(host.reports().empty()) << host.reports().front();
    EXPECT_EQ(types(), std::vector<std::string>(7, "Temple"));
    EXPECT_EQ(street.buildings()[0].Description, "Quiet Dusty");
    EXPECT_EQ(street.buildings()[0].Notes, "Temple to the Moon");
}

TEST_P(EditedDataFile, ASectionThatDisappearsIsReportedAndTheStreetKept)
{
    street.Generate();
    const street::BuildingList before = street.buildings();
    const FakeHost::Picture picture = host.picture;
    host.clearCalls();

    save(FixedStreetData().remove("[Condition]"));
    street.Generate();
    EXPECT_NE(onlyReport().find("without finding \"[Condition]\" has occured."), std::string::npos)
        << onlyReport();
    EXPECT_EQ(street.buildings(), before);
    EXPECT_EQ(host.picture, picture);
    EXPECT_EQ(host.count(HostCall::Kind::RestorePointer), 1);

    save(FixedStreetData());
    host.clearCalls();
    street.Generate();
    EXPECT_TRUE(host.reports().empty()) << host.reports().front();
}

TEST_P(EditedDataFile, ADeletedFileIsReportedByEveryCommandUntilItIsBack)
{
    remove();
    street.Generate();
    EXPECT_NE(onlyReport().find("file cannot be opened"), std::string::npos) << onlyReport();
    host.clearCalls();
    street.ReadStreetData();
    EXPECT_NE(onlyReport().find("file cannot be opened"), std::string::npos) << onlyReport();

    save(FixedStreetData());
    host.clearCalls();
    street.ReadStreetData();
    street.Generate();
    EXPECT_TRUE(host.reports().empty()) << host.reports().front();
    EXPECT_EQ(types(), std::vector<std::string>(7, "Shop"));
    for (int index = 0; index < 7; ++index)
        EXPECT_NE(street.buildings()[index].Location, "  ");
}

// Yield k comes before building k - 1 is drawn, so an edit at yield 3 reaches buildings 2 on.
TEST_P(EditedDataFile, AnEditDuringAGenerationReachesTheNextBuilding)
{
    host.onYield = [this](int yield) {
        if (yield == 3)
            save(EditedStreetData());
    };
    street.Generate();
    EXPECT_TRUE(host.reports().empty()) << host.reports().front();
    EXPECT_EQ(types(), (std::vector<std::string>{"Shop", "Shop", "Temple", "Temple", "Temple",
                                                 "Temple", "Temple"}));
    EXPECT_EQ(street.buildings()[1].Description, "Busy Clean");
    EXPECT_EQ(street.buildings()[2].Description, "Quiet Dusty");
}

TEST_P(EditedDataFile, AFileDeletedDuringAGenerationEndsItWithAReport)
{
    street.Generate();
    const street::BuildingList before = street.buildings();
    host.clearCalls();
    host.onYield = [this, first = host.yields](int yield) {
        if (yield == first + 3)
            remove();
    };
    street.Generate();
    EXPECT_NE(onlyReport().find("file cannot be opened"), std::string::npos) << onlyReport();
    EXPECT_EQ(street.buildings()[1].Location, "  ");
    for (int index = 2; index < 7; ++index)
        EXPECT_EQ(street.buildings()[index], before[index]);
    EXPECT_EQ(host.count(HostCall::Kind::RefreshMap), 0);
}

// The map build's first yield comes after the 7 of the generation; its note draws then fail.
TEST_P(EditedDataFile, AFileDeletedWhileTheMapIsBuiltIsReportedByTheMapBuild)
{
    host.onYield = [this](int yield) {
        if (yield == 8)
            remove();
    };
    street.Generate();
    const std::string report = onlyReport();
    EXPECT_TRUE(report.starts_with("Error: file cannot be opened")) << report;
    EXPECT_TRUE(report.ends_with(" has occured in BuildMap.")) << report;
    EXPECT_EQ(host.count(HostCall::Kind::RefreshMap), 1);

    save(FixedStreetData());
    host.onYield = nullptr;
    host.clearCalls();
    street.Generate();
    EXPECT_TRUE(host.reports().empty()) << host.reports().front();
}

// The generation raised by the load runs while the load still has the file open; emptying the
// file then fails that generation, and the load ends cleanly on what it holds.
TEST_P(EditedDataFile, AFileEmptiedWhileTheLoadHoldsItOpenFailsOnlyTheGeneration)
{
    host.onYield = [this](int yield) {
        if (yield == 1)
            save(DataFileBuilder());
    };
    street.LoadStreetData();
    EXPECT_NE(onlyReport().find("without finding \"[Ward0]\""), std::string::npos) << onlyReport();
    EXPECT_EQ(host.wardCaptions[0], "Dock Ward");
}

INSTANTIATE_TEST_SUITE_P(SavedBy, EditedDataFile,
                         ::testing::Values(SaveStyle::InPlace, SaveStyle::Renamed),
                         [](const auto &info) {
                             return info.param == SaveStyle::InPlace ? "RewritingInPlace"
                                                                     : "RenamingANewFile";
                         });

} // namespace
