// The data file a user starts a new city from: it must check clean, generate every street size
// of its one ward and draw its detail, or the first thing a new user sees is a fault.
#include "check/datafilecheck.h"
#include "street/newdatafile.h"
#include "street/random.h"
#include "street/street.h"
#include "tests/support/street/fake_host.h"
#include "tests/support/street/temp_data_file.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using street::check::CheckDataFile;
using street::check::Finding;
using street::testing::FakeHost;
using street_data_test::TempDataFile;

TEST(NewDataFile, ChecksWithoutAFindingAndEndsItsLinesWithLf)
{
    const std::string text = street::NewDataFileText();
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_TRUE(text.ends_with("\n"));
    const TempDataFile file(text);
    EXPECT_EQ(CheckDataFile(file.path()), std::vector<Finding>());
}

TEST(NewDataFile, GeneratesEveryStreetSizeOfItsWardWithItsDetailDrawn)
{
    const TempDataFile file(street::NewDataFileText());
    FakeHost host;
    street::Street city(host);
    city.setDataFilePath(file.path());
    city.ReadStreetData();
    ASSERT_EQ(host.reports(), std::vector<std::string>());
    EXPECT_EQ(host.wardCaptions[0], "Old Town Ward");

    std::set<std::string> rumours;
    for (int count = 1; count <= 30; ++count) {
        SCOPED_TRACE(std::to_string(count) + " buildings");
        host.countText = std::to_string(count);
        street::Random().seed(static_cast<std::uint32_t>(count));
        city.Generate();
        ASSERT_EQ(host.reports(), std::vector<std::string>());
        std::set<std::string> locations;
        for (int index = 0; index < count; ++index) {
            const street::BuildingRecord &building = city.buildings()[index];
            EXPECT_FALSE(building.Type.empty()) << index;
            EXPECT_FALSE(building.Description.empty()) << index;
            EXPECT_TRUE(locations.insert(building.Location).second) << building.Location;
            ASSERT_EQ(building.Details.size(), 1u) << building.Type;
            EXPECT_EQ(building.Details[0].label, "Rumour");
            EXPECT_EQ(building.Details[0].text.find('{'), std::string::npos)
                << building.Details[0].text;
            rumours.insert(building.Details[0].text.substr(0, 24));
        }
    }
    // Both rows of the detail's table come up, the roll and the table draw expanded.
    EXPECT_EQ(rumours,
              (std::set<std::string>{"They say the owner owes ", "They say the owner prays"}));
}

} // namespace
