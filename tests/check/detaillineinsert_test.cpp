/*
 * Tests PlanDetailLine, which plans a new row for a "[Details]" section from the file's text, a
 * label, the building types and the table header "[Gems]". It returns either a DetailLineInsert or
 * a string giving the reason it refuses. A DetailLineInsert names the row text, the line holding
 * the count, the raised count and the line the row goes after. Each PlanCase carries either the
 * expected plan or a piece of the refusal, and the test checks whichever alternative came back.
 */
#include "check/detaillineinsert.h"
#include "tests/support/street/param_name.h"

#include <gtest/gtest.h>
#include <string>
#include <variant>

namespace {

using street::check::DetailLineInsert;
using street::check::PlanDetailLine;

constexpr std::string_view kDetails = "[Details]\n"       // 1
                                      "(not read)\n"      // 2
                                      "1\n"               // 3
                                      "Owner,*,[Owner]\n" // 4
                                      "An unread note\n"  // 5
                                      "[Owner]\n1d1\n1\n0,1,Ada\n";

// An empty refused means the case expects a plan. In a refused case the row and the three numbers
// are never compared, so their zeroes carry no meaning.
struct PlanCase {
    std::string name;
    std::string_view text;
    std::string label;
    std::string types;
    // Planned: the row, the count line, its count and the line the row follows.
    std::string row;
    int countLine = 0;
    int count = 0;
    int afterLine = 0;
    // Refused: a piece of why.
    std::string refused;
};

// gtest calls this to print a failing parameter, so a failure shows the case's name rather than
// its fields.
void PrintTo(const PlanCase &item, std::ostream *out)
{
    *out << item.name;
}

class DetailLinePlan : public ::testing::TestWithParam<PlanCase> {};

// The new line follows the lines the count reads and the count takes it in; a file without a
// "[Details]" gets one; what cannot stand in a row, or a "[Details]" that cannot be read, is said.
TEST_P(DetailLinePlan, PlacesTheRowAndRaisesTheCount)
{
    const PlanCase &item = GetParam();
    const auto planned = PlanDetailLine(item.text, item.label, item.types, "[Gems]");
    if (!item.refused.empty()) {
        ASSERT_TRUE(std::holds_alternative<std::string>(planned));
        EXPECT_NE(std::get<std::string>(planned).find(item.refused), std::string::npos)
            << std::get<std::string>(planned);
        return;
    }
    // The streamed reason is built only when the assertion fails, and failing means the variant
    // holds the string, so the get cannot throw there.
    ASSERT_TRUE(std::holds_alternative<DetailLineInsert>(planned))
        << std::get<std::string>(planned);
    const DetailLineInsert &insert = std::get<DetailLineInsert>(planned);
    EXPECT_EQ(insert.row, item.row);
    EXPECT_EQ(insert.countLine, item.countLine);
    EXPECT_EQ(insert.count, item.count);
    EXPECT_EQ(insert.afterLine, item.afterLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DetailLinePlan,
    ::testing::Values(
        PlanCase{"after the lines the count reads", kDetails, "Gem", "*", "Gem,*,[Gems]", 3, 2, 4,
                 ""},
        PlanCase{"types holding a comma are quoted", kDetails, " Gem ", "Shop, Pawnbroker;Inn",
                 "Gem,\"Shop, Pawnbroker;Inn\",[Gems]", 3, 2, 4, ""},
        PlanCase{"a label holding a comma is quoted", kDetails, "Gem, cut", "*",
                 "\"Gem, cut\",*,[Gems]", 3, 2, 4, ""},
        PlanCase{"a count of none", "[Details]\nx\n0\n", "Gem", "*", "Gem,*,[Gems]", 3, 1, 3, ""},
        PlanCase{"no [Details] yet", "[Gems]\n1d1\n1\n0,1,Ruby\n", "Gem", "*", "Gem,*,[Gems]", 0, 0,
                 0, ""},
        PlanCase{"no label", kDetails, " ", "*", "", 0, 0, 0, "needs a label"},
        PlanCase{"no types", kDetails, "Gem", "", "", 0, 0, 0, "needs its types"},
        PlanCase{"a quote and a comma", kDetails, "\"Gem\", cut", "*", "", 0, 0, 0,
                 "change the quote"},
        PlanCase{"a count past its lines", "[Details]\nx\n3\nOwner,*,[Owner]\n", "Gem", "*", "", 0,
                 0, 0, "cannot be read"}),
    [](const ::testing::TestParamInfo<PlanCase> &info) {
        return street_test::ParamName(info.param.name);
    });

} // namespace
