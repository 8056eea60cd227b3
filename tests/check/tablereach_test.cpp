/*
 * Tests ReachOf, which spreads a dice expression's roll chances over a table's rows, the blank row
 * and no row at all, and FormatRolls, which writes runs of rolls as text. The expected numbers put
 * 1/12 on the lowest and highest roll and 1/6 on each roll between; for 1d6 that is 0 and 6, and 1
 * to 5.
 */
#include "check/tablereach.h"
#include "street/dice.h"

#include <gtest/gtest.h>

namespace {

using street::ParseDiceExpression;
using street::RandomTable;
using street::check::FormatRolls;
using street::check::ReachOf;
using street::check::RollDistribution;
using street::check::TableReach;

// File rows (Low, High, text), then the blank row a table always ends with.
RandomTable Table(std::initializer_list<std::tuple<int, int, const char *>> rows)
{
    RandomTable table;
    for (const auto &[low, high, text] : rows)
        table.push_back({static_cast<std::int16_t>(low), static_cast<std::int16_t>(high), {text}});
    table.emplace_back();
    return table;
}

TableReach Reach(const RandomTable &table, const char *dice)
{
    // The last index, that of the blank row Table appends, is passed as ReachOf's second argument.
    return ReachOf(table, table.size() - 1, RollDistribution(ParseDiceExpression(dice)));
}

TEST(TableReach, EachRollFindsTheFirstRowWhoseHighReachesIt)
{
    // Roll 0 (1/12) goes to A, 1 to 3 (3/6) go to B, and 4 to 6 (1/6 + 1/6 + 1/12) go to C; the
    // blank row, at index 3, gets nothing.
    const TableReach reach = Reach(Table({{0, 0, "A"}, {1, 3, "B"}, {4, 6, "C"}}), "1d6");
    ASSERT_EQ(reach.rowChances.size(), 4u);
    EXPECT_DOUBLE_EQ(reach.rowChances[0], 1.0 / 12);
    EXPECT_DOUBLE_EQ(reach.rowChances[1], 0.5);
    EXPECT_DOUBLE_EQ(reach.rowChances[2], 5.0 / 12);
    EXPECT_EQ(reach.rowChances[3], 0.0);
    EXPECT_EQ(reach.noRowChance, 0.0);
}

TEST(TableReach, LowPlaysNoPartAndEarlierRowsWin)
{
    // Low 1 does not keep the roll 0 out of the first row; the same High twice goes to the first.
    const TableReach reach =
        Reach(Table({{1, 3, "A"}, {2, 3, "B"}, {1, 50, "C"}, {1, 10, "D"}}), "1d6");
    // A's High 3 takes rolls 0 to 3, so B, with the same High, gets none; C takes 4 to 6, which
    // leaves nothing for D.
    EXPECT_DOUBLE_EQ(reach.rowChances[0], 1.0 / 12 + 3.0 / 6);
    EXPECT_EQ(reach.rowChances[1], 0.0);
    EXPECT_DOUBLE_EQ(reach.rowChances[2], 5.0 / 12);
    EXPECT_EQ(reach.rowChances[3], 0.0);
}

TEST(TableReach, RollsAboveEveryHighFindNoRow)
{
    const TableReach reach = Reach(Table({{0, 4, "A"}}), "1d6");
    EXPECT_DOUBLE_EQ(reach.noRowChance, 1.0 / 6 + 1.0 / 12);
    EXPECT_EQ(FormatRolls(reach.noRowRolls), "5 to 6");
    EXPECT_TRUE(reach.blankRowRolls.empty());
}

TEST(TableReach, RollsOfZeroOrLessThatNoFileRowReachesFindTheBlankRow)
{
    // 1d6-3 rolls -3 to 3 and High -4 reaches none of them: -3 (1/12) and -2 to 0 (3/6) fall to
    // the blank row at index 1, and 1 to 3 find no row.
    const TableReach reach = Reach(Table({{-9, -4, "A"}}), "1d6-3");
    EXPECT_EQ(FormatRolls(reach.blankRowRolls), "-3 to 0");
    EXPECT_EQ(FormatRolls(reach.noRowRolls), "1 to 3");
    EXPECT_DOUBLE_EQ(reach.rowChances[1], 1.0 / 12 + 3.0 / 6);
}

TEST(TableReach, RunsOfRollsReadAsPeopleWriteThem)
{
    // Each pair is a run from its first to its last roll: a one-roll run is written as one number,
    // and runs are joined by commas.
    EXPECT_EQ(FormatRolls({{3, 3}}), "3");
    EXPECT_EQ(FormatRolls({{1, 1}, {4, 6}}), "1, 4 to 6");
    EXPECT_EQ(FormatRolls({}), "");
}

} // namespace
