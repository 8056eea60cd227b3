/*
 * Checks how DrawMap hands the map cells to the host and how LastBuildingIndex reads the count
 * box. The fixture writes codes into every cell through EditState, so each test starts from a
 * known map. A good map must give one DrawCell per cell, column by column, then one RefreshMap. A
 * code outside the sheet must stop the drawing at its own cell with an InvalidPicture failure and
 * no refresh. The count-box cases pin down rounding, blanks, empty text, signs and 16-bit
 * overflow.
 */
#include "street/failure.h"
#include "street/street.h"
#include "tests/support/street/edit_state.h"
#include "tests/support/street/fake_host.h"
#include "tests/support/street/param_name.h"

#include <gtest/gtest.h>
#include <vector>

namespace street::testing {
namespace {

using street_test::ParamName;

using Kind = HostCall::Kind;

class DrawMapTest : public ::testing::Test {
protected:
    DrawMapTest()
    {
        for (int column = 0; column < kMapColumns; ++column) {
            for (int row = 0; row < kMapRows; ++row)
                EditState(street, [&](StreetState &state) {
                    // Every code is (column + row) mod 16, so it always stays within 0 to 15, and
                    // each cell's expected code can be worked out in the test.
                    state.MapCells[column][row] = static_cast<std::int16_t>((column + row) % 16);
                });
        }
    }

    FakeHost host;
    Street street{host};
};

TEST_F(DrawMapTest, DrawsEveryCellColumnByColumnThenRefreshesOnce)
{
    street.DrawMap();

    std::vector<HostCall> expected;
    for (int column = 0; column < kMapColumns; ++column) {
        for (int row = 0; row < kMapRows; ++row)
            expected.emplace_back(Kind::DrawCell, column, row, (column + row) % 16);
    }
    expected.emplace_back(Kind::RefreshMap);
    EXPECT_EQ(host.calls, expected);
}

class DrawMapBadCodeTest : public DrawMapTest,
                           public ::testing::WithParamInterface<std::int16_t> {};

TEST_P(DrawMapBadCodeTest, CodeOutsideTheSheetFailsAtItsCellWithoutRefresh)
{
    // Only cell [4][2] gets the bad code, so the drawing should stop partway through column 4.
    EditState(street, [&](StreetState &state) { state.MapCells[4][2] = GetParam(); });

    try {
        street.DrawMap();
        FAIL() << "no failure";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.kind(), FailureKind::InvalidPicture);
    }

    // Columns 0 to 3 are drawn in full, then rows 0 and 1 of column 4; the bad cell itself is not
    // drawn.
    EXPECT_EQ(host.count(Kind::DrawCell), 4 * kMapRows + 2);
    EXPECT_EQ(host.count(Kind::RefreshMap), 0);
}

// 16 is one past the top code, -1 is below zero, and 25 is further out.
INSTANTIATE_TEST_SUITE_P(IconCodes, DrawMapBadCodeTest, ::testing::Values(16, -1, 25),
                         [](const auto &info) { return "code_" + ParamName(info.param); });

struct LastIndexCase {
    const char *countText;
    int lastIndex;
};

class LastBuildingIndexTest : public ::testing::TestWithParam<LastIndexCase> {};

TEST_P(LastBuildingIndexTest, RoundsTheCountLessOneHalfToEven)
{
    FakeHost host;
    Street street{host};
    host.countText = GetParam().countText;
    EXPECT_EQ(street.LastBuildingIndex(), GetParam().lastIndex);
}

// The count less one is rounded half to even: "2.5" gives 1.5, which rounds to 2, and "3.5" gives
// 2.5, which also rounds to 2. Blanks inside " 1 0" are skipped, so it reads as 10. Empty text and
// "abc" count as zero and give -1.
INSTANTIATE_TEST_SUITE_P(CountBox, LastBuildingIndexTest,
                         ::testing::Values(LastIndexCase{"7", 6}, LastIndexCase{"2.5", 2},
                                           LastIndexCase{"3.5", 2}, LastIndexCase{"4.5", 4},
                                           LastIndexCase{" 1 0", 9}, LastIndexCase{"", -1},
                                           LastIndexCase{"abc", -1}, LastIndexCase{"-3", -4},
                                           LastIndexCase{"0.5", 0}, LastIndexCase{"0", -1}),
                         [](const auto &info) { return ParamName(info.param.countText); });

TEST(LastBuildingIndex, CountBeyondSixteenBitsOverflows)
{
    FakeHost host;
    Street street{host};
    // -99999 is outside the signed 16-bit range, so the count fails with Overflow instead of
    // giving an index.
    host.countText = "-99999";
    try {
        street.LastBuildingIndex();
        FAIL() << "no failure";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.kind(), FailureKind::Overflow);
    }
}

} // namespace
} // namespace street::testing
