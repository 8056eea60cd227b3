#include "street/dice.h"
#include "street/failure.h"
#include "street/random.h"
#include "tests/support/street/param_name.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

using street_test::ParamName;

using street::CapitalDiceMend;
using street::Failure;
using street::FailureKind;
using street::ParseDiceExpression;
using street::Random;
using street::RollDice;

// Seeds whose values fall on exact halves (found by a search over std::mt19937 seeds):
// the first value of kFirstIsQuarter is 0.25; the second value of kSecondIsQuarter is 0.25 and
// its first lies strictly between 0.25 and 0.75.
constexpr std::uint32_t kFirstIsQuarter = 2450833;
constexpr std::uint32_t kSecondIsQuarter = 46358710;

struct FixedCase {
    std::string expression;
    int result;
    std::uint64_t draws;
};

class RollDiceFixed : public ::testing::TestWithParam<FixedCase> {};

// Expressions whose result does not depend on the values drawn.
TEST_P(RollDiceFixed, GivesResultAndDrawsOneValuePerDie)
{
    Random().seed(99);
    EXPECT_EQ(RollDice(GetParam().expression), GetParam().result);
    EXPECT_EQ(Random().drawCount(), GetParam().draws);
}

INSTANTIATE_TEST_SUITE_P(Expressions, RollDiceFixed,
                         ::testing::Values(FixedCase{"d6", 0, 0}, FixedCase{"2d", 0, 2},
                                           FixedCase{"", 0, 0}, FixedCase{"12", 0, 0},
                                           FixedCase{"1d+3", 3, 1}, FixedCase{"0d6", 0, 0},
                                           FixedCase{"3d0-4", -4, 3}, FixedCase{"d+7", 7, 0},
                                           FixedCase{"D6", 0, 0}, FixedCase{"1d0-", 0, 1}),
                         [](const auto &info) { return ParamName(info.param.expression); });

struct FailingCase {
    std::string expression;
    FailureKind kind;
};

class RollDiceFailing : public ::testing::TestWithParam<FailingCase> {};

TEST_P(RollDiceFailing, FailsWithKindAndNamesTheExpression)
{
    Random().seed(99);
    try {
        RollDice(GetParam().expression);
        FAIL() << "no failure";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.kind(), GetParam().kind);
        EXPECT_NE(failure.description().find(GetParam().expression), std::string::npos)
            << failure.description();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Expressions, RollDiceFailing,
    ::testing::Values(FailingCase{"+1d6", FailureKind::InvalidArgument},
                      FailingCase{"-1d6", FailureKind::InvalidArgument},
                      FailingCase{"2-1d6+1", FailureKind::InvalidArgument},
                      // No lower-case "d": the sides come from the whole text, 1 x 10^6.
                      FailingCase{"1D6", FailureKind::Overflow},
                      FailingCase{"40000d6", FailureKind::Overflow},
                      FailingCase{"1d40000", FailureKind::Overflow},
                      FailingCase{"1d6+40000", FailureKind::Overflow},
                      FailingCase{"1d6-1e9", FailureKind::Overflow}),
    [](const auto &info) { return ParamName(info.param.expression); });

// A capital "D" is the one slip whose failure says how to mend it.
TEST(RollDiceCapital, AFailureOfACapitalDSaysToWriteALowerCaseD)
{
    const std::pair<const char *, const char *> cases[] = {
        {"1D12", "overflow of the number of sides 1000000000000 in dice expression \"1D12\": "
                 "write the dice with a lower-case \"d\": \"1d12\""},
        {"1D6+40000", ": write the dice with a lower-case \"d\": \"1d6+40000\""},
        {"1d40000", "overflow of the number of sides 40000 in dice expression \"1d40000\""},
        // With a lower-case "d" as well, the capital one is no slip of the dice letter.
        {"1d6+1D5", "overflow of the modifier 100000 in dice expression \"1d6+1D5\""},
    };
    for (const auto &[expression, ends] : cases) {
        try {
            ParseDiceExpression(expression);
            ADD_FAILURE() << expression << ": no failure";
        } catch (const Failure &failure) {
            EXPECT_TRUE(failure.description().ends_with(ends)) << failure.description();
        }
    }
    EXPECT_EQ(CapitalDiceMend("1D2"), ": write the dice with a lower-case \"d\": \"1d2\"");
    EXPECT_EQ(CapitalDiceMend("2d6"), "");
}

TEST(RollDiceOverflow, RunningTotalBeyond16BitsFails)
{
    Random().seed(kFirstIsQuarter);
    EXPECT_EQ(RollDice("1d32767+24000"), 32192); // 0.25 * 32767 rounds to 8192
    Random().seed(kFirstIsQuarter);
    EXPECT_THROW(RollDice("1d32767+24576"), Failure);
    Random().seed(5);
    EXPECT_THROW(RollDice("32767d32767"), Failure);
}

struct GoldenRoll {
    std::uint32_t seed;
    std::string expression;
    int result;
};

class RollDiceGolden : public ::testing::TestWithParam<GoldenRoll> {};

// Worked by hand from the pinned generator values (see random_test.cpp).
TEST_P(RollDiceGolden, SeedGivesTheSameRoll)
{
    Random().seed(GetParam().seed);
    EXPECT_EQ(RollDice(GetParam().expression), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RollDiceGolden,
                         ::testing::Values(GoldenRoll{20240601, "3d10", 9},
                                           GoldenRoll{1, "2d6+2", 11},
                                           GoldenRoll{5489, "1d20-3", 13}),
                         [](const auto &info) {
                             return "seed" + std::to_string(info.param.seed) + "_" +
                                    ParamName(info.param.expression);
                         });

// A roll from a generator of its own is the roll Random() gives from the same seed, and leaves
// Random() where it was.
TEST_P(RollDiceGolden, AGivenGeneratorRollsAsRandomDoesWithoutAdvancingIt)
{
    Random().seed(99);
    street::RandomGenerator own;
    own.seed(GetParam().seed);
    EXPECT_EQ(RollDice(GetParam().expression, own), GetParam().result);
    EXPECT_EQ(Random().drawCount(), 0u);
}

TEST(RollDiceHalves, ExactHalfOfRunningTotalGoesToEvenNeighbour)
{
    Random().seed(kFirstIsQuarter);
    ASSERT_EQ(Random().next(), 0.25f);
    Random().seed(kFirstIsQuarter);
    EXPECT_EQ(RollDice("1d2"), 0); // 0.5 becomes 0

    Random().seed(kSecondIsQuarter);
    const float first = Random().next();
    ASSERT_GT(first, 0.25f);
    ASSERT_LT(first, 0.75f);
    ASSERT_EQ(Random().next(), 0.25f);
    Random().seed(kSecondIsQuarter);
    EXPECT_EQ(RollDice("2d2"), 2); // 1 + 0.5 becomes 2
}

struct SameRoll {
    std::string expression;
    std::string equivalent;
    int difference; // expression's roll minus equivalent's roll
};

class RollDiceEquivalent : public ::testing::TestWithParam<SameRoll> {};

// Over many seeds, two expressions that must roll alike (up to a fixed difference).
TEST_P(RollDiceEquivalent, RollsAlikeForEverySeed)
{
    for (std::uint32_t seed = 0; seed < 300; ++seed) {
        Random().seed(seed);
        const int roll = RollDice(GetParam().expression);
        Random().seed(seed);
        ASSERT_EQ(roll - RollDice(GetParam().equivalent), GetParam().difference) << "seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Expressions, RollDiceEquivalent,
    ::testing::Values(SameRoll{"2d6.5", "2d6", 0}, SameRoll{"2d7.5", "2d8", 0},
                      SameRoll{"1d6+2", "1d6", 2}, SameRoll{"1d6-2", "1d6", -2},
                      // With both signs: the number after "+" is added, the one after "-" taken
                      // away, and the sides end at the "-".
                      SameRoll{"1d6+2-1", "1d6", 1}, SameRoll{"1d6-1+2", "1d6", 1},
                      SameRoll{"1 d 6", "1d6", 0}, SameRoll{"2.5d6", "2d6", 0}),
    [](const auto &info) {
        return ParamName(info.param.expression) + "_like_" + ParamName(info.param.equivalent);
    });

TEST(RollDiceDistribution, EachDieAddsZeroToSidesWithEndsHalfAsLikely)
{
    Random().seed(2024);
    constexpr int kRolls = 60000;
    std::array<int, 7> counts{};
    for (int i = 0; i < kRolls; ++i) {
        const int roll = RollDice("1d6");
        ASSERT_GE(roll, 0);
        ASSERT_LE(roll, 6);
        ++counts[static_cast<std::size_t>(roll)];
    }
    EXPECT_EQ(Random().drawCount(), static_cast<std::uint64_t>(kRolls));
    for (int face = 0; face <= 6; ++face) {
        const double expected = face == 0 || face == 6 ? kRolls / 12.0 : kRolls / 6.0;
        EXPECT_NEAR(counts[static_cast<std::size_t>(face)], expected, expected * 0.06)
            << "face " << face;
    }
}

TEST(RollDiceDistribution, ThreeD10StaysWithinZeroToThirty)
{
    Random().seed(7);
    int lowest = 30;
    int highest = 0;
    for (int i = 0; i < 20000; ++i) {
        const int roll = RollDice("3d10");
        lowest = std::min(lowest, roll);
        highest = std::max(highest, roll);
    }
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 30);
    EXPECT_EQ(Random().drawCount(), 60000u);
}

} // namespace
