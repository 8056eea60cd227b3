#include "street/streetnumbers.h"
#include "tests/support/street/param_name.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

std::vector<std::uint32_t> FirstThree(street::StreetNumbers &numbers)
{
    return {numbers.next(), numbers.next(), numbers.next()};
}

// Street numbers are kept in saved streets and scripts, so the sequence of a start never changes.
TEST(StreetNumbers, SequenceOfAStartIsFixed)
{
    street::StreetNumbers numbers(42);
    EXPECT_EQ(FirstThree(numbers),
              (std::vector<std::uint32_t>{1608637542u, 3421126067u, 4083286876u}));
    numbers.seed(0);
    EXPECT_EQ(FirstThree(numbers),
              (std::vector<std::uint32_t>{2357136044u, 2546248239u, 3071714933u}));
}

struct TypedCase {
    std::string text;
    std::optional<std::uint32_t> number;
};

class StreetNumberTexts : public ::testing::TestWithParam<TypedCase> {};

// The window's Street Number and the tool's --seed take plain decimal digits and nothing else.
TEST_P(StreetNumberTexts, PlainDigitsUpTo32Bits)
{
    EXPECT_EQ(street::ParseStreetNumber(GetParam().text), GetParam().number)
        << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StreetNumberTexts,
    ::testing::Values(TypedCase{"0", 0u}, TypedCase{"42", 42u}, TypedCase{"007", 7u},
                      TypedCase{"4294967295", 4294967295u}, TypedCase{"4294967296", std::nullopt},
                      TypedCase{"18446744073709551616", std::nullopt}, TypedCase{"", std::nullopt},
                      TypedCase{"-1", std::nullopt}, TypedCase{"+1", std::nullopt},
                      TypedCase{" 5", std::nullopt}, TypedCase{"6 ", std::nullopt},
                      TypedCase{"1.0", std::nullopt}, TypedCase{"1e3", std::nullopt},
                      TypedCase{"0x10", std::nullopt}, TypedCase{"12a", std::nullopt},
                      TypedCase{"\xd9\xa3", std::nullopt}),
    [](const auto &info) { return street_test::ParamName(info.param.text); });

} // namespace
