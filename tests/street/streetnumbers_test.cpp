#include "street/streetnumbers.h"

#include <cstdint>
#include <gtest/gtest.h>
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

} // namespace
