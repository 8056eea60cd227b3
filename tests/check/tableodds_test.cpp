/*
 * Checks that TableOdds still gives the odds of the tables before an unreadable "[Details]", then
 * reports its error and marks the report incomplete.
 */
#include "check/tableodds.h"
#include "tests/support/street/temp_data_file.h"

#include <gtest/gtest.h>

namespace {

using street_data_test::TempDataFile;

TEST(TableOdds, DetailsThatCannotBeReadAreAnErrorAfterTheOtherTables)
{
    const TempDataFile file("[Ward0]\r\n1d1\r\n1\r\n0,1,A\r\n"
                            "[Details]\r\nnot read\r\n40000\r\n");
    const street::check::OddsReport odds = street::check::TableOdds(file.path());
    // The table rolls 1d1, so its only roll, 1, always lands in the row 0,1,A: that row gets
    // 100.00% and the blank row and no row get nothing.
    EXPECT_EQ(odds.text, "[Ward0] 1d1\n0\t1\tA\t100.00%\nblank row\t0.00%\nno row\t0.00%\n\n"
                         "[Details]\nerror: overflow of the detail count 40000 on line 7 of "
                         "\"[Details]\" of city.dat\n");
    EXPECT_FALSE(odds.complete);
}

} // namespace
