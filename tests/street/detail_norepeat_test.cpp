// The rows a street's details are drawn from: a building passes over a row another building holds
// for the same label, drawing again from its own stream, until each row its dice reach is drawn.
#include "street/detailrowfit.h"
#include "street/details.h"
#include "street/detailtables.h"
#include "street/drawnrows.h"
#include "tests/support/street/street_data_fixture.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using street::DetailTables;
using street::DrawnRows;
using street::testing::DataFileBuilder;

class NoReports : public street::ErrorReporter {
public:
    void showErrorReport(const std::string &text) override { ADD_FAILURE() << text; }
};

// Rows "<High>,<High>,Row <n>" for each High of `highs`: row n takes the rolls above the row
// before it up to its High.
std::vector<std::string> RowsUpTo(const std::vector<int> &highs)
{
    std::vector<std::string> rows;
    for (std::size_t row = 0; row < highs.size(); ++row)
        rows.push_back(std::to_string(highs[row]) + "," + std::to_string(highs[row]) + ",Row " +
                       std::to_string(row));
    return rows;
}

// Rows that each take `width` rolls of a die of rows * width sides: as likely as one another but
// for the first and last, which take half a roll less (0 and the top roll round to them half as
// often).
std::vector<int> EvenHighs(int rows, int width)
{
    std::vector<int> highs;
    for (int row = 1; row <= rows; ++row)
        highs.push_back(row * width);
    return highs;
}

std::string PathOf(const std::string &dice, const std::vector<int> &highs)
{
    DataFileBuilder data;
    data.section("[Details]", {"(not read)", "1", "Note,*,[Notes]"});
    data.table("[Notes]", dice, RowsUpTo(highs));
    return data.write();
}

// The Note of buildings 1 to `buildings` of street 7, drawn in order as generation draws them.
std::vector<std::string> StreetNotes(const std::string &path, int buildings)
{
    DetailTables tables(path);
    NoReports reports;
    DrawnRows drawnRows;
    std::vector<std::string> notes;
    for (int building = 1; building <= buildings; ++building)
        notes.push_back(
            street::DrawDetails(tables, "Inn", 7, building, reports, &drawnRows).details[0].text);
    return notes;
}

std::map<std::string, int> Counts(const std::vector<std::string> &texts)
{
    std::map<std::string, int> counts;
    for (const std::string &text : texts)
        ++counts[text];
    return counts;
}

struct NoRepeatCase {
    std::string name;
    std::string dice;
    std::vector<int> highs;
    int buildings = 30;
    std::map<std::string, int> expected; // how often each row is drawn
};

std::map<std::string, int> Each(int rows, int times, int from = 0)
{
    std::map<std::string, int> counts;
    for (int row = from; row < from + rows; ++row)
        counts["Row " + std::to_string(row)] = times;
    return counts;
}

class NoRepeat : public ::testing::TestWithParam<NoRepeatCase> {};

TEST_P(NoRepeat, EachRowTheDiceReachIsDrawnOnceBeforeAnyIsDrawnAgain)
{
    const NoRepeatCase &example = GetParam();
    const std::vector<std::string> notes =
        StreetNotes(PathOf(example.dice, example.highs), example.buildings);
    EXPECT_EQ(Counts(notes), example.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, NoRepeat,
    ::testing::Values(
        NoRepeatCase{"ten_rows_over_thirty_buildings_three_times_each", "1d100", EvenHighs(10, 10),
                     30, Each(10, 3)},
        // 1d3+1 rolls 1 to 4: the rows from 5 up are never drawn, and the table starts over
        // once rows 0 to 3 are.
        NoRepeatCase{"rows_the_dice_cannot_reach_do_not_hold_the_others_back",
                     "1d3+1",
                     {1, 2, 3, 4, 5, 6, 7},
                     12,
                     Each(4, 3)},
        // Row 1 is shadowed by row 0's High: no roll lands on it.
        NoRepeatCase{"a_row_no_roll_lands_on", "1d4", {3, 2, 4}, 10, {{"Row 0", 5}, {"Row 2", 5}}},
        NoRepeatCase{"one_row_repeats", "1d1", {1}, 5, Each(1, 5)}),
    [](const auto &info) { return info.param.name; });

TEST(NoRepeat, MoreRowsThanBuildingsGiveThirtyDifferentRows)
{
    const std::vector<std::string> notes = StreetNotes(PathOf("1d80", EvenHighs(40, 2)), 30);
    EXPECT_EQ(Counts(notes).size(), 30u);
}

TEST(NoRepeat, EachRoundOfTenBuildingsDrawsEveryRowOfTen)
{
    const std::vector<std::string> notes = StreetNotes(PathOf("1d100", EvenHighs(10, 10)), 30);
    for (std::size_t round = 0; round < 3; ++round) {
        const std::vector<std::string> part(notes.begin() + round * 10,
                                            notes.begin() + round * 10 + 10);
        EXPECT_EQ(Counts(part), Each(10, 1)) << "round " << round + 1;
    }
}

// A building whose first roll lands on a row nobody holds draws what it draws without the rule;
// one whose roll lands on a held row draws again from the same stream, so that the rows left keep
// their shares among themselves.
TEST(NoRepeat, TheStreamRule)
{
    const std::string path = PathOf("1d100", EvenHighs(10, 10));
    DetailTables tables(path);
    NoReports reports;
    DrawnRows drawnRows;
    std::set<std::string> held;
    int redrawn = 0;
    for (int building = 1; building <= 9; ++building) {
        const std::string alone =
            street::DrawDetails(tables, "Inn", 7, building, reports).details[0].text;
        const std::string drawn =
            street::DrawDetails(tables, "Inn", 7, building, reports, &drawnRows).details[0].text;
        if (held.contains(alone)) {
            EXPECT_FALSE(held.contains(drawn)) << "building " << building;
            ++redrawn;
        } else
            EXPECT_EQ(drawn, alone) << "building " << building;
        held.insert(drawn);
    }
    EXPECT_GT(redrawn, 0) << "no building met a held row: the case shows nothing";
}

TEST(NoRepeat, TheRowsLeftKeepTheirSharesAmongThemselves)
{
    // Rows of 50, 30 and 20 rolls of 1d100 (0 and 100 rounding to the outer rows half as often).
    DetailTables tables(PathOf("1d100", {50, 80, 100}));
    NoReports reports;
    DrawnRows rowZeroHeld;
    rowZeroHeld.add("Note", "[Notes]", 0);
    std::map<std::string, int> counts;
    constexpr int kDraws = 4000;
    for (int draw = 0; draw < kDraws; ++draw) {
        DrawnRows drawnRows = rowZeroHeld;
        ++counts[street::DrawDetails(tables, "Inn", static_cast<std::uint32_t>(draw / 30),
                                     draw % 30 + 1, reports, &drawnRows)
                     .details[0]
                     .text];
    }
    EXPECT_EQ(counts.count("Row 0"), 0u);
    // 30 : 19.5 of the rolls left.
    const double share = static_cast<double>(counts["Row 1"]) / kDraws;
    EXPECT_NEAR(share, 30.0 / 49.5, 0.03);
}

TEST(NoRepeat, NestedTablesDrawAsWithoutTheRule)
{
    DataFileBuilder data;
    data.section("[Details]", {"(not read)", "1", "Owner,*,[Owner]"});
    data.single("[Owner]", "{[Names]} of the quay");
    data.table("[Names]", "1d3", RowsUpTo({1, 2, 3}));
    DetailTables tables(data.write());
    NoReports reports;
    DrawnRows drawnRows;
    for (int building = 1; building <= 12; ++building)
        EXPECT_EQ(street::DrawDetails(tables, "Inn", 7, building, reports, &drawnRows).details,
                  street::DrawDetails(tables, "Inn", 7, building, reports).details)
            << "building " << building;
}

TEST(RowsHeld, FindsTheRowOfEachOtherBuildingsDetailFromItsText)
{
    DataFileBuilder data;
    data.section("[Details]", {"(not read)", "2", "Owner,*,[Owner]", "Price,Shop,[Price]"});
    data.table("[Owner]", "1d2", {"1,1,\"Ada {[Names]}\"", "2,2,Old Tom"});
    data.table("[Price]", "1d2", {"1,1,\"{1d6} gp\"", "2,2,free"});
    data.single("[Names]", "Bell");
    DetailTables tables(data.write());
    const std::vector<street::BuildingRecord> buildings = {
        {"A1", "Inn", "", "", {{"Owner", "Ada Bell"}, {"Price", "free"}}},
        {"B1", "Shop", "", "", {{"Owner", "Written by hand"}, {"Price", "4 gp"}}},
        {"C1", "Shop", "", "", {{"Owner", "Old Tom"}}},
    };
    const DrawnRows held = street::RowsHeld(tables, buildings, 2);
    const std::vector<bool> both = {true, true};
    // Ada's row is held; Old Tom's building is left out, and a text by hand holds none.
    EXPECT_TRUE(held.passOver("Owner", "[Owner]", both)(0));
    EXPECT_FALSE(held.passOver("Owner", "[Owner]", both)(1));
    // The Inn's "free" is no Price of its type's lines: only the shop's "4 gp" holds a row.
    EXPECT_TRUE(held.passOver("Price", "[Price]", both)(0));
    EXPECT_FALSE(held.passOver("Price", "[Price]", both)(1));
}

struct FitCase {
    std::string name;
    std::string row;
    std::string text;
    bool fits = false;
};

class TextFitsRow : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFitsRow, PlainPiecesInOrderAndAnythingForAForm)
{
    EXPECT_EQ(street::TextFitsRow(GetParam().row, GetParam().text), GetParam().fits);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextFitsRow,
    ::testing::Values(
        FitCase{"plain", "A quiet house", "A quiet house", true},
        FitCase{"plain_other", "A quiet house", "A quiet housE", false},
        FitCase{"table", "{[Names]} sells fish", "Ada Bell sells fish", true},
        FitCase{"table_may_give_nothing", "{[Names]} sells fish", " sells fish", true},
        FitCase{"dice_and_label", "{Owner} owes {2d6} silver", "Ada owes 7 silver", true},
        FitCase{"pieces_out_of_order", "{Owner} owes {2d6} silver", "silver owes Ada", false},
        FitCase{"a_piece_not_at_the_end", "{[A]} sold", "sold out", false},
        FitCase{"braces", "{{Owner}} costs {1d6}", "{Owner} costs 3", true},
        FitCase{"pieces_may_not_overlap", "ab{[X]}ba", "aba", false},
        FitCase{"a_cut_text_fits_no_row", "A quiet house", "A quiet ho\xE2\x80\xA6", false}),
    [](const auto &info) { return info.param.name; });

TEST(RowOfDetailText, TheRowWithTheMostPlainTextThatFits)
{
    street::RandomTable table(3);
    table[0].Text[0] = "{[Names]} sells fish";
    table[1].Text[0] = "Old Tom sells fish";
    table[2].Text[0] = "{[Anything]}";
    EXPECT_EQ(street::RowOfDetailText(table, "Old Tom sells fish"), 1u);
    EXPECT_EQ(street::RowOfDetailText(table, "Ada sells fish"), 0u);
    EXPECT_EQ(street::RowOfDetailText(table, "rope"), 2u);
    table.pop_back();
    EXPECT_EQ(street::RowOfDetailText(table, "rope"), std::nullopt);
}

} // namespace
