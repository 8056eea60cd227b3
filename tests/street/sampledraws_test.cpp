#include "street/random.h"
#include "street/sampledraws.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

using street::DrawSamples;

// Line numbers in the cases below count from the top of this text.
constexpr std::string_view kData = "; a town being written\n"           // 1
                                   "[Details]\n"                        // 2
                                   "(not read)\n"                       // 3
                                   "2\n"                                // 4
                                   "Owner,*,[Owner]\n"                  // 5
                                   "Sign,Inn,[Sign]\n"                  // 6
                                   "[Owner]\n"                          // 7
                                   "0d1+1\n"                            // 8
                                   "1\n"                                // 9
                                   "0,9,\"{[Names]}, aged {0d1+40}\"\n" // 10
                                   "[Names]\n"                          // 11
                                   "0d1+1\n"                            // 12
                                   "1\n"                                // 13
                                   "0,9,Ada {Owner}\n"                  // 14
                                   "[Sign]\n"                           // 15
                                   "+1d6\n"                             // 16
                                   "1\n"                                // 17
                                   "0,9,x\n"                            // 18
                                   "[Function]\n"                       // 19
                                   "0d1+1\n"                            // 20
                                   "1\n"                                // 21
                                   "0,9,Hovel,Shop,Manor\n"             // 22
                                   "[WardNames]\n"                      // 23
                                   "x\n"                                // 24
                                   "1\n"                                // 25
                                   "Docks\n";                           // 26

struct SampleCase {
    const char *name;
    int line;
    std::string title;
    std::string everyDraw; // what each of the draws gives
    std::size_t draws;
    std::size_t reports;
};

class SampleDrawsTest : public ::testing::TestWithParam<SampleCase> {};

TEST_P(SampleDrawsTest, DrawsWhatLiesUnderTheLine)
{
    const SampleCase &sample = GetParam();
    const std::uint64_t drawsBefore = street::Random().drawCount();
    const street::SampleDraws drawn = DrawSamples(kData, "/town/town.dat", sample.line, 10, 7);
    EXPECT_EQ(drawn.title, sample.title);
    ASSERT_EQ(drawn.draws.size(), sample.draws);
    for (const std::string &text : drawn.draws)
        EXPECT_EQ(text, sample.everyDraw);
    EXPECT_EQ(drawn.reports.size(), sample.reports);
    EXPECT_EQ(street::Random().drawCount(), drawsBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SampleDrawsTest,
    ::testing::Values(
        SampleCase{"AboveEveryHeader", 1, "", "", 0, 0},
        SampleCase{"DetailsCountLine", 4, "[Details]", "", 0, 0},
        // Nested tables and dice expand; a label form stays as written, no detail comes first.
        SampleCase{"DetailLine", 5, "Owner", "Ada {Owner}, aged 40", 10, 0},
        SampleCase{"DetailTableHeader", 7, "[Owner]", "Ada {Owner}, aged 40", 10, 0},
        SampleCase{"DetailTableRow", 10, "[Owner]", "Ada {Owner}, aged 40", 10, 0},
        // A failed roll is reported once, as a street reports it, and draws nothing.
        SampleCase{"DetailWithBadDice", 6, "Sign", "", 10, 1},
        SampleCase{"FunctionGivesThreeTypes", 22, "[Function]", "Hovel | Shop | Manor", 10, 0},
        SampleCase{"WardNamesAreNotDrawn", 26, "[WardNames]", "", 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(SampleDraws, ASeedGivesTheSameDrawsAndATableReachesEveryRow)
{
    const std::string data = "[Goods]\n1d1\n2\n0,0,Rope\n1,1,Salt\n";
    const street::SampleDraws first = DrawSamples(data, "/town/town.dat", 3, 10, 11);
    EXPECT_EQ(first.draws, DrawSamples(data, "/town/town.dat", 3, 10, 11).draws);
    EXPECT_EQ(std::set<std::string>(first.draws.begin(), first.draws.end()),
              (std::set<std::string>{"Rope", "Salt"}));
}

TEST(SampleDraws, ATableThatCannotBeReadIsReported)
{
    const street::SampleDraws drawn =
        DrawSamples("[Goods]\n1d6\n3\n0,2,Rope\n", "/town/town.dat", 1, 10, 1);
    EXPECT_TRUE(drawn.draws.empty());
    ASSERT_EQ(drawn.reports.size(), 1u);
    EXPECT_NE(drawn.reports[0].find("town.dat"), std::string::npos) << drawn.reports[0];
}

// A detail is tried as a building gets it: the details of the lines before it that apply to the
// building are drawn first, so "{Owner}" reads the owner's name; a line for other buildings does
// not come before it.
TEST(SampleDraws, ADetailReadsTheDetailsBeforeItAsOnAStreet)
{
    const std::string data = "[Details]\n"                      // 1
                             "(not read)\n"                     // 2
                             "3\n"                              // 3
                             "Owner,*,[Owner]\n"                // 4
                             "Greeting,Inn,[Greeting]\n"        // 5
                             "Sign,Shop,[Sign]\n"               // 6
                             "[Owner]\n0d1+1\n1\n0,9,Ada\n"     // 7-10
                             "[Greeting]\n0d1+1\n1\n0,9,Hail\n" // 11-14
                             "[Sign]\n"                         // 15
                             "0d1+1\n1\n0,9,{Owner}'s Goods{Greeting}\n";
    struct Case {
        int line;
        std::string title;
    };
    for (const Case &tried : {Case{6, "Sign"}, Case{15, "[Sign]"}, Case{18, "[Sign]"}}) {
        const street::SampleDraws drawn = DrawSamples(data, "/town/town.dat", tried.line, 10, 3);
        EXPECT_EQ(drawn.title, tried.title) << tried.line;
        EXPECT_EQ(drawn.draws, std::vector<std::string>(10, "Ada's Goods{Greeting}")) << tried.line;
        EXPECT_TRUE(drawn.reports.empty()) << tried.line;
    }
}

} // namespace
