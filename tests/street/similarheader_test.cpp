#include "street/datafilereader.h"
#include "street/failure.h"
#include "street/sections.h"
#include "street/similarheader.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

using street::FindSimilarHeader;
using street::HeaderSlips;

struct SlipCase {
    std::string name;
    std::string line;
    std::string header;
    std::optional<int> slips; // nothing: never taken for the header mistyped
};

class HeaderSlipCases : public ::testing::TestWithParam<SlipCase> {};

TEST_P(HeaderSlipCases, TakesOnlyCaseBlanksAndAFewLettersForASlip)
{
    EXPECT_EQ(HeaderSlips(GetParam().line, GetParam().header), GetParam().slips);
}

INSTANTIATE_TEST_SUITE_P(
    Headers, HeaderSlipCases,
    ::testing::Values(
        SlipCase{"LetterDropped", "[Conditon]", "[Condition]", 1},
        SlipCase{"LowerCase", "[condition]", "[Condition]", 0},
        SlipCase{"TrailingBlank", "[Condition] ", "[Condition]", 0},
        SlipCase{"BlanksAroundAndInside", " \t[ City  map ]", "[City Map]", 0},
        SlipCase{"TwoSlipsInALongName", "[Conditoin ]", "[Condition]", 1},
        SlipCase{"SwappedNeighboursAreOneSlip", "[Godos]", "[Goods]", 1},
        SlipCase{"TwoLettersChanged", "[Tempel]", "[Temple]", 1},
        SlipCase{"ThreeSlipsAreTooMany", "[Condtn]", "[Condition]", std::nullopt},
        SlipCase{"ShortNameTakesOneSlip", "[Gods]", "[Goods]", 1},
        SlipCase{"ShortNameTakesNoSecond", "[Food]", "[Goods]", std::nullopt},
        SlipCase{"AnotherWardIsNoSlip", "[Ward0]", "[Ward2]", std::nullopt},
        SlipCase{"ADigitAddedIsNoSlip", "[Goods2]", "[Goods]", std::nullopt},
        SlipCase{"WardInOtherCase", "[ward 2]", "[Ward2]", 0},
        SlipCase{"ClassCodeInOtherCase", "[Class b]", "[CLASS B]", 0},
        SlipCase{"AnotherClassIsNoSlip", "[Class C]", "[CLASS B]", std::nullopt},
        SlipCase{"TheHeaderItselfIsNoSlip", "[Goods]", "[Goods]", std::nullopt},
        SlipCase{"UnbracketedLineIsNoHeader", "Condition", "[Condition]", std::nullopt},
        SlipCase{"HalfBracketedLineIsNoHeader", "[Condition", "[Condition]", std::nullopt},
        SlipCase{"ARowIsNoHeader", "1,3,[Goods]", "[Goods]", std::nullopt}),
    [](const auto &info) { return info.param.name; });

struct FindCase {
    std::string name;
    std::string bytes;
    std::string header;
    int line; // 0: none offered
};

class FindSimilarHeaderCases : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindSimilarHeaderCases, OffersTheClosestLineThatIsNeverReadAsItself)
{
    const std::optional<street::SimilarHeader> found =
        FindSimilarHeader(GetParam().bytes, GetParam().header);
    EXPECT_EQ(found ? found->line : 0, GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Files, FindSimilarHeaderCases,
    ::testing::Values(
        FindCase{"MistypedHeader", "[Goods]\n1d6\n0\n[Conditon]\n1d6\n", "[Condition]", 4},
        FindCase{"CrLfLines", "[Goods]\r\n1d6\r\n0\r\n[Condition] \r\n1d6\r\n", "[Condition]", 4},
        FindCase{"FewestSlipsWin", "[Conditon]\n[condition]\n", "[Condition]", 2},
        FindCase{"FirstOfEqualSlipsWins", "[condition]\n[CONDITION]\n", "[Condition]", 1},
        FindCase{"NoSimilarLine", "[Goods]\n1d6\n0\n", "[Condition]", 0},
        FindCase{"AnotherWardIsNeverOffered", "[Ward0]\n[ward1]\n", "[Ward1]", 2},
        FindCase{"AClassHeaderIsInUse", "[CLASS b]\n[Class B]\n", "[CLASS B]", 2},
        FindCase{"ADetailTableIsInUse", "[Details]\nOwner,*,[Gold]\n[Gold]\n", "[Goods]", 0},
        FindCase{"ATableADetailTextNamesIsInUse", "1,2,{[Tempel]}\n[Tempel]\n", "[Temple]", 0},
        FindCase{"ALineTwiceIsStillOffered", "[Tempel]\n[Tempel]\n", "[Temple]", 1}),
    [](const auto &info) { return info.param.name; });

TEST(FindSection, NamesTheMistypedHeaderOfBytesInMemory)
{
    const std::string bytes = "[Temple]\n1d6\n[condition]\n";
    street::DataFileReader file(bytes, "/data/city.dat");
    try {
        street::FindSection(file, street::kConditionHeader);
        FAIL() << "found";
    } catch (const street::Failure &failure) {
        EXPECT_EQ(failure.description(),
                  "end of file reached in city.dat after line 3 without finding \"[Condition]\" "
                  "(line 3 reads [condition]; [Condition] is never found)");
    }
}

} // namespace
