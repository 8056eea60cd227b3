#include "street/failure.h"
#include "street/model.h"
#include "street/numbers.h"
#include "tests/support/street/param_name.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>

namespace {

using street_test::ParamName;

using street::Failure;
using street::FailureKind;

struct ParseCase {
    std::string text;
    double expected;
};

class ParseNumberCases : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberCases, ReadsTheNumberAtTheStart)
{
    EXPECT_DOUBLE_EQ(street::ParseNumber(GetParam().text), GetParam().expected)
        << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberCases,
    ::testing::Values(ParseCase{"7", 7}, ParseCase{"1 0", 10}, ParseCase{"3d", 3}, ParseCase{"", 0},
                      ParseCase{"abc", 0}, ParseCase{"d6", 0}, ParseCase{"  \t\n-12.5xyz", -12.5},
                      ParseCase{"- 4", -4}, ParseCase{"+-5", 0}, ParseCase{"1.2.3", 1.2},
                      ParseCase{".5", 0.5}, ParseCase{"5.", 5}, ParseCase{".", 0},
                      ParseCase{"1e3", 1000}, ParseCase{"1E3", 1000}, ParseCase{"2D2", 200},
                      ParseCase{"1d6", 1e6}, ParseCase{"1e", 1}, ParseCase{"1e+", 1},
                      ParseCase{"2.5e-1", 0.25}, ParseCase{"1 e 2", 100}, ParseCase{"1\r0", 1},
                      ParseCase{"007", 7}, ParseCase{"0.000125", 0.000125}, ParseCase{"12,50", 12},
                      ParseCase{"3 d 6", 3e6}, ParseCase{"1e-400", 0}),
    [](const auto &info) { return ParamName(info.param.text); });

TEST(ParseNumberLimits, HugeInputsGiveInfinityOrZeroWithoutFailing)
{
    EXPECT_EQ(street::ParseNumber("1e99999999999999999999"), HUGE_VAL);
    EXPECT_EQ(street::ParseNumber("-1e400"), -HUGE_VAL);
    EXPECT_EQ(street::ParseNumber(std::string(1'000'000, '9')), HUGE_VAL);
    EXPECT_DOUBLE_EQ(street::ParseNumber("0." + std::string(100'000, '0') + "5e100004"), 5000.0);
    EXPECT_DOUBLE_EQ(street::ParseNumber(std::string(5000, '3') + "e-4999"), 10.0 / 3.0);
}

TEST(ParseNumberLimits, WholeNumbersReadAsTheDecimalConversionReadsThem)
{
    // Short whole numbers take a shortcut; at and beyond its 15 digits it must agree with strtod.
    for (const char *text : {"0", "-0", "32767", "999999999999999", "9999999999999999",
                             "123456789012345678901234567890", "000000000000000000000000001",
                             "-100000000000000", "4.0", "5e0"})
        EXPECT_EQ(street::ParseNumber(text), std::strtod(text, nullptr)) << text;
    EXPECT_TRUE(std::signbit(street::ParseNumber("-0")));
}

TEST(ParseNumberLimits, DigitsFarBehindATieStillRoundUp)
{
    // 2^53 + 1 lies halfway between two doubles; a 1 far behind it lifts it off the tie.
    EXPECT_EQ(street::ParseNumber("9007199254740993"), 9007199254740992.0);
    EXPECT_EQ(street::ParseNumber("9007199254740993." + std::string(1000, '0') + "1"),
              9007199254740994.0);
}

TEST(HoldsNumber, TellsDigitsFromNone)
{
    EXPECT_TRUE(street::HoldsNumber(" 0"));
    EXPECT_TRUE(street::HoldsNumber("-.5abc"));
    EXPECT_FALSE(street::HoldsNumber(""));
    EXPECT_FALSE(street::HoldsNumber("  - . e5"));
}

struct RoundCase {
    double x;
    int expected;
};

class RoundToInt16Cases : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToInt16Cases, RoundsHalvesToEven)
{
    EXPECT_EQ(street::RoundToInt16(GetParam().x), GetParam().expected) << GetParam().x;
}

INSTANTIATE_TEST_SUITE_P(Values, RoundToInt16Cases,
                         ::testing::Values(RoundCase{2.5, 2}, RoundCase{3.5, 4}, RoundCase{-0.5, 0},
                                           RoundCase{-1.5, -2}, RoundCase{-2.5, -2},
                                           RoundCase{0.49999999, 0}, RoundCase{2.5000001, 3},
                                           RoundCase{-7.2, -7}, RoundCase{32767.4, 32767},
                                           RoundCase{-32768.5, -32768}, RoundCase{-0.0, 0}),
                         [](const auto &info) { return ParamName(info.param.x); });

class RoundToInt16Overflow : public ::testing::TestWithParam<double> {};

TEST_P(RoundToInt16Overflow, FailsWithOverflow)
{
    try {
        street::RoundToInt16(GetParam());
        FAIL() << "no failure for " << GetParam();
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.kind(), FailureKind::Overflow);
    }
}

INSTANTIATE_TEST_SUITE_P(Values, RoundToInt16Overflow,
                         ::testing::Values(32767.5, 32768.0, -32768.6, -32769.0, 1e300, HUGE_VAL,
                                           -HUGE_VAL, std::numeric_limits<double>::quiet_NaN()),
                         [](const auto &info) { return ParamName(info.param); });

TEST(Arithmetic16, SubtractsWithinRangeAndFailsBeyond)
{
    EXPECT_EQ(street::Subtract16(-32760, 8), -32768);
    EXPECT_THROW(street::Subtract16(-32760, 9), Failure);
}

TEST(LocationCode, NamesColumnThenRow)
{
    EXPECT_EQ(street::LocationCode(0, 0), "AA");
    EXPECT_EQ(street::LocationCode(17, 8), "RI");
    EXPECT_EQ(street::LocationCode(3, 2), "DC");
}

} // namespace
