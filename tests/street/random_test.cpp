#include "street/random.h"
#include "tests/support/street/param_name.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

using street_test::ParamName;

constexpr float kStep = 1.0f / 16777216.0f; // 2^-24

struct GoldenCase {
    std::uint32_t seed;
    std::vector<std::uint32_t> topBits; // (output >> 8) of std::mt19937 seeded with `seed`
};

class RandomGolden : public ::testing::TestWithParam<GoldenCase> {};

// Pins the sequence for ever: a seed must name the same street on every machine and release.
TEST_P(RandomGolden, SeedGivesTheSameValuesEverywhere)
{
    street::RandomGenerator seeded;
    seeded.seed(GetParam().seed);
    for (const std::uint32_t bits : GetParam().topBits)
        EXPECT_EQ(seeded.next(), static_cast<float>(bits) * kStep);
    EXPECT_EQ(seeded.drawCount(), GetParam().topBits.size());
    EXPECT_EQ(seeded.seedValue(), GetParam().seed);
}

// A detail's stream is pinned too: the top 24 bits of SplitMix64's outputs, whose published
// sequence from 1234567 begins 6457827717110365317, 3203168211198807973, 9817491932198370423.
TEST(DetailStreamGolden, SeedGivesTheSameValuesEverywhere)
{
    const std::pair<std::uint64_t, std::vector<std::uint32_t>> kCases[] = {
        {1234567, {5873360, 2913264, 8928956, 4177655}},
        {0, {14819496, 7239838, 443485, 16288696}},
        {4294967295, {7582011, 6365251, 15616713, 1242350}},
    };
    for (const auto &[seed, topBits] : kCases) {
        street::RandomGenerator stream = street::RandomGenerator::DetailStream(seed);
        for (const std::uint32_t bits : topBits)
            EXPECT_EQ(stream.next(), static_cast<float>(bits) * kStep) << seed;
        EXPECT_EQ(stream.drawCount(), topBits.size());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Seeds, RandomGolden,
    ::testing::Values(GoldenCase{5489, {13668795, 2272926, 15196666, 14009119}},
                      GoldenCase{1, {6996468, 16729984, 12085039, 15645716}},
                      GoldenCase{20240601, {6786719, 679103, 7652114, 14656122}}),
    [](const auto &info) { return "seed" + std::to_string(info.param.seed); });

TEST(RandomGenerator, ReseedingRestartsSequenceAndCount)
{
    street::RandomGenerator generator;
    generator.seed(77);
    const float first = generator.next();
    generator.next();
    generator.seed(77);
    EXPECT_EQ(generator.drawCount(), 0u);
    EXPECT_EQ(generator.next(), first);
}

TEST(RandomGenerator, ValuesStayBelowOne)
{
    street::RandomGenerator generator;
    generator.seed(3);
    for (int i = 0; i < 100000; ++i) {
        const float r = generator.next();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
}

TEST(RandomGenerator, ClockSeedIsTheSeedOfTheSharedGenerator)
{
    const std::uint32_t seed = street::SeedRandomFromClock();
    EXPECT_EQ(street::Random().seedValue(), seed);
    const float first = street::Random().next();
    street::Random().seed(seed);
    EXPECT_EQ(street::Random().next(), first);
}

} // namespace
