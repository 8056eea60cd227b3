// Numbers in failure descriptions and in the data file check's warnings. A tiny number such as a
// row count of 1e-100 used to overflow the text buffer and come out as stray bytes.

#include "street/describe.h"
#include "street/numbers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

namespace {

struct Written {
    double number;
    std::string text;
};

class FormatNumberCases : public ::testing::TestWithParam<Written> {};

TEST_P(FormatNumberCases, WritesTheNumberAsAPersonWould)
{
    EXPECT_EQ(street::FormatNumber(GetParam().number), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Numbers, FormatNumberCases,
                         ::testing::Values(Written{0.0, "0"}, Written{2.5, "2.5"},
                                           Written{-0.25, "-0.25"}, Written{1e6, "1000000"},
                                           Written{1e15, "1e+15"}, Written{2.5e-7, "2.5e-07"},
                                           Written{1e-100, "1e-100"}, Written{-1e-63, "-1e-63"},
                                           Written{5e-324, "5e-324"}));

// Every magnitude a double can take is written whole, so it reads back as the same number.
TEST(FormatNumber, EveryMagnitudeReadsBackExactly)
{
    for (int exponent = -307; exponent <= 308; ++exponent) {
        const double number = -1.75 * std::pow(10.0, exponent);
        const std::string text = street::FormatNumber(number);
        EXPECT_EQ(street::ParseNumber(text), number) << text;
    }
}

} // namespace
