#include "street/random.h"
#include "tests/support/street/param_name.h"

#include <cstdint>
#include <gtest/gtest.h>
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
    // A generator started at the seed, as each building detail's stream is.
    street::RandomGenerator started(GetParam().seed);
    for (street::RandomGenerator *generator : {&seeded, &started}) {
        for (const std::uint32_t bits : GetParam().topBits)
            EXPECT_EQ(generator->next(), static_cast<float>(bits) * kStep);
        EXPECT_EQ(generator->drawCount(), GetParam().topBits.size());
        EXPECT_EQ(generator->seedValue(), GetParam().seed);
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
