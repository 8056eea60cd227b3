#include "street/failure.h"
#include "street/listopening.h"
#include "street/street.h"
#include "street/streetlistreader.h"
#include "tests/support/street/edit_state.h"
#include "tests/support/street/fake_host.h"
#include "tests/support/street/street_data_fixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace street::testing {
namespace {

const std::vector<std::string> kCaptions = {"Dock Ward", "Market Ward", "Option1"};

struct ListOpeningCase {
    const char *name;
    std::string caption;
    std::vector<std::string> locations; // AA and AB are free lots of the typical map, AC a street
    int ward;                           // current afterwards
    std::vector<std::string> notes;
};

class ListOpeningTest : public ::testing::TestWithParam<ListOpeningCase> {
protected:
    ListOpeningTest()
    {
        EditState(street, [](StreetState &state) {
            state.MapRows = kTypicalMap;
            state.CurrentWard = 2;
        });
    }

    FakeHost host;
    Street street{host};
};

TEST_P(ListOpeningTest, TakesTheNamedWardAndSaysWhatItDecided)
{
    const ListOpeningCase &c = GetParam();
    StreetList list{c.caption, {}, TextEncoding::Utf8};
    for (const std::string &location : c.locations)
        list.records.push_back({location, "Inn", "Plain", ""});

    const ListOpening opening = OpenStreetListInWard(street, list, kCaptions, "dock.csv");

    EXPECT_EQ(street.currentWard(), c.ward);
    EXPECT_EQ(opening.notes, c.notes);
    EXPECT_EQ(street.buildings()[0].Location, c.locations.front());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListOpeningTest,
    ::testing::Values(
        ListOpeningCase{"named_ward_on_free_lots", " market ward", {"AA", "AB"}, 1, {}},
        ListOpeningCase{"unknown_caption_keeps_the_ward",
                        "Harbour Ward",
                        {"AA"},
                        2,
                        {"The ward \"Harbour Ward\" of dock.csv is none of this data file's "
                         "wards, so the street is shown in the ward chosen before."}},
        ListOpeningCase{"one_building_off_the_lots",
                        "Dock Ward",
                        {"AC", "AA"},
                        0,
                        {"1 building stands of dock.csv on cells that are not free lots of this "
                         "data file's map."}},
        ListOpeningCase{"both_told_in_order",
                        "Nowhere",
                        {"AC", "AC", "  "},
                        2,
                        {"The ward \"Nowhere\" of dock.csv is none of this data file's wards, so "
                         "the street is shown in the ward chosen before.",
                         "2 buildings stand of dock.csv on cells that are not free lots of this "
                         "data file's map."}}),
    [](const ::testing::TestParamInfo<ListOpeningCase> &info) { return info.param.name; });

// A list the street cannot take fails as Street::OpenStreetList does, with nothing to tell.
TEST(ListOpeningFailureTest, ALocationThatIsNoCellFails)
{
    FakeHost host;
    Street street{host};
    const StreetList list{"Dock Ward", {{"ZZ", "Inn", "Plain", ""}}, TextEncoding::Utf8};
    EXPECT_THROW(OpenStreetListInWard(street, list, kCaptions, "dock.csv"), Failure);
}

} // namespace
} // namespace street::testing
