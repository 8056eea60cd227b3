/*
 * Tests ParseDiceExpression against RollDice, and RollDistribution against both. ParseFailure and
 * RollFailure run the parser and the roller on the same text and return the Failure description,
 * or nothing. This lets a parse failure be compared word for word with a roll failure. The
 * distribution tests pin the shape of one die, whose two end values get half the chance of the
 * values between. They also cover expressions with no dice or no sides, and the chance of a total
 * leaving the 16-bit range. A seeded sampling test then rolls each expression 20000 times and
 * checks every count against the computed chance.
 */
#include "check/rolldistribution.h"
#include "street/dice.h"
#include "street/failure.h"
#include "street/random.h"
#include "tests/support/street/param_name.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

namespace {

using street_test::ParamName;

using street::DiceExpression;
using street::ParseDiceExpression;
using street::check::RollDistribution;

std::optional<std::string> ParseFailure(const std::string &expression)
{
    // Only street::Failure is caught; any other exception leaves the test and fails it.
    try {
        ParseDiceExpression(expression);
    } catch (const street::Failure &failure) {
        return failure.description();
    }
    return std::nullopt;
}

std::optional<std::string> RollFailure(const std::string &expression)
{
    try {
        street::RollDice(expression);
    } catch (const street::Failure &failure) {
        return failure.description();
    }
    return std::nullopt;
}

struct ParseCase {
    const char *expression;
    int count;
    int sides;
    int modifier;
};

class DiceExpressionReads : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DiceExpressionReads, TheNumbersRollDiceRolls)
{
    const ParseCase &expected = GetParam();
    const DiceExpression dice = ParseDiceExpression(expected.expression);
    EXPECT_EQ(dice.count, expected.count);
    EXPECT_EQ(dice.sides, expected.sides);
    EXPECT_EQ(dice.modifier, expected.modifier);
}

// A missing count or missing sides read as 0, and a bare number reads as the sides. Text after the
// sides is dropped, so "2d6.5" gives 6. Modifiers add up, so "+2-1" gives 1.
INSTANTIATE_TEST_SUITE_P(Expressions, DiceExpressionReads,
                         ::testing::Values(ParseCase{"3d10", 3, 10, 0}, ParseCase{"d6", 0, 6, 0},
                                           ParseCase{"2d", 2, 0, 0}, ParseCase{"12", 0, 12, 0},
                                           ParseCase{"1d6+2", 1, 6, 2},
                                           ParseCase{"1d6-2", 1, 6, -2}, ParseCase{"1d+3", 1, 0, 3},
                                           ParseCase{"2d6.5", 2, 6, 0},
                                           ParseCase{"1d6+2-1", 1, 6, 1}),
                         [](const auto &info) { return ParamName(info.param.expression); });

// A parse that fails where RollDice fails, in the same words, keeps --check and --odds honest.
class DiceExpressionFails : public ::testing::TestWithParam<const char *> {};

TEST_P(DiceExpressionFails, AsRollDiceFails)
{
    // The expression must fail to parse; the roller must then fail with the same description.
    const std::optional<std::string> failure = ParseFailure(GetParam());
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure, RollFailure(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Expressions, DiceExpressionFails,
                         ::testing::Values("+1d6", "-1d6", "1d99999", "99999d6", "1d6+40000",
                                           "1D6"),
                         [](const auto &info) { return ParamName(info.param); });

TEST(RollDistribution, OneDieGivesItsEndsHalfTheChanceOfTheValuesBetween)
{
    // 1d6+2 spans 2 to 8. The die takes 0 to 6, with 0 and 6 each at 1/12 and each of 1 to 5 at
    // 1/6: 2/12 + 5/6 = 1.
    const RollDistribution rolls(ParseDiceExpression("1d6+2"));
    EXPECT_EQ(rolls.lowest(), 2);
    EXPECT_EQ(rolls.highest(), 8);
    EXPECT_DOUBLE_EQ(rolls.chanceOf(2), 1.0 / 12);
    EXPECT_DOUBLE_EQ(rolls.chanceOf(5), 1.0 / 6);
    EXPECT_DOUBLE_EQ(rolls.chanceOf(8), 1.0 / 12);
    EXPECT_EQ(rolls.chanceOf(9), 0.0);
    EXPECT_EQ(rolls.overflowChance(), 0.0);
}

TEST(RollDistribution, NoDiceOrNoSidesGiveTheModifierAlone)
{
    // The empty expression parses too. Like the others here, it gives one value with chance 1.
    for (const char *expression : {"d6", "2d", "1d+3", "12", ""}) {
        const RollDistribution rolls(ParseDiceExpression(expression));
        EXPECT_EQ(rolls.lowest(), rolls.highest()) << expression;
        EXPECT_DOUBLE_EQ(rolls.chanceOf(rolls.lowest()), 1.0) << expression;
    }
    EXPECT_EQ(RollDistribution(ParseDiceExpression("1d+3")).lowest(), 3);
}

TEST(RollDistribution, RollsBeyondSixteenBitsAreOverflowFailures)
{
    // Of 32767 to 32773, only 32767 stays in range, at the die's 0 end with 1/12. The other 11/12
    // overflow.
    const RollDistribution result(ParseDiceExpression("1d6+32767"));
    EXPECT_DOUBLE_EQ(result.chanceOf(32767), 1.0 / 12);
    EXPECT_NEAR(result.overflowChance(), 11.0 / 12, 1e-12);

    // Two dice of 20000 sides overflow when the running total passes 32767.
    const RollDistribution total(ParseDiceExpression("2d20000"));
    EXPECT_EQ(total.highest(), 32767);
    // The overflow region is roughly the corner where the two dice sum past 32767. The excess is
    // 40000 - 32767 = 7233, so the corner is about 7233²/2 of the 20000² outcomes, held to within
    // 1e-4.
    EXPECT_NEAR(total.overflowChance(), 7233.0 * 7233.0 / 2 / (20000.0 * 20000.0), 1e-4);
}

// The chances must be what RollDice actually gives: many rolls land within a few standard
// deviations of every chance, and no roll lands where the chance is 0.
class RollDistributionMatchesRollDice : public ::testing::TestWithParam<const char *> {};

TEST_P(RollDistributionMatchesRollDice, OverManyRolls)
{
    const std::string expression = GetParam();
    const RollDistribution rolls(ParseDiceExpression(expression));
    constexpr int kRolls = 20000;
    // A fixed seed makes the 20000 rolls the same on every run, so the bounds below give a
    // repeatable result.
    street::Random().seed(20240611);
    std::map<int, int> seen;
    int overflows = 0;
    for (int i = 0; i < kRolls; ++i) {
        try {
            ++seen[street::RollDice(expression)];
        } catch (const street::Failure &) {
            ++overflows;
        }
    }
    // Allows five binomial standard deviations plus one. For a chance of 1/6 the expected count is
    // 3333.3, and the slack is 5·√2777.8 + 1 ≈ 264. For a chance of 0 the slack is 1.
    const auto within = [&](int observed, double chance) {
        const double expected = kRolls * chance;
        return std::abs(observed - expected) <= 5 * std::sqrt(expected * (1 - chance)) + 1;
    };
    // Each roll that RollDice gives must have a chance above 0 in the distribution.
    for (const auto &[roll, count] : seen) {
        EXPECT_GT(rolls.chanceOf(roll), 0.0) << expression << " rolled " << roll;
        EXPECT_TRUE(within(count, rolls.chanceOf(roll))) << expression << " roll " << roll;
    }
    // seen[roll] inserts 0 for a roll never seen, so a value the distribution expects but RollDice
    // never gives fails here.
    for (int roll = rolls.lowest(); roll <= rolls.highest(); ++roll)
        EXPECT_TRUE(within(seen[roll], rolls.chanceOf(roll))) << expression << " roll " << roll;
    // Overflow failures are counted like one more outcome against overflowChance.
    EXPECT_TRUE(within(overflows, rolls.overflowChance())) << expression << " overflows";
}

// "1d6+32765" overflows at its top two values, and "2d20000" overflows in its high corner, so the
// overflow path is sampled too.
INSTANTIATE_TEST_SUITE_P(Expressions, RollDistributionMatchesRollDice,
                         ::testing::Values("1d6", "2d6", "3d10", "1d20+1", "4d3-5", "2d1",
                                           "1d6+32765", "2d20000"),
                         [](const auto &info) { return ParamName(info.param); });

} // namespace
