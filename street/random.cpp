#include "random.h"

#include <chrono>

namespace street {

std::uint64_t SplitMix64::operator()()
{
    std::uint64_t z = state += 0x9E3779B97F4A7C15u;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

RandomGenerator RandomGenerator::DetailStream(std::uint64_t seed)
{
    return RandomGenerator(SplitMix64{seed}, static_cast<std::uint32_t>(seed));
}

void RandomGenerator::seed(std::uint32_t seed)
{
    m_engine.emplace<std::mt19937>(seed);
    m_seed = seed;
    m_draws = 0;
}

float RandomGenerator::next()
{
    ++m_draws;
    // The top 24 bits fill a float's significand exactly, so r is a multiple of 2^-24 below 1.
    const std::uint32_t bits =
        m_engine.index() == 0 ? static_cast<std::uint32_t>(std::get<std::mt19937>(m_engine)()) >> 8
                              : static_cast<std::uint32_t>(std::get<SplitMix64>(m_engine)() >> 40);
    return static_cast<float>(bits) * 0x1p-24f;
}

std::uint32_t RandomGenerator::nextNumber()
{
    const auto high = static_cast<std::uint32_t>(next() * 0x1p24f);
    const auto low = static_cast<std::uint32_t>(next() * 0x1p24f);
    return high << 8 ^ low;
}

RandomGenerator &Random()
{
    static RandomGenerator generator;
    return generator;
}

std::uint32_t SeedRandomFromClock()
{
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    const auto wide = static_cast<std::uint64_t>(ticks);
    const auto seed = static_cast<std::uint32_t>(wide ^ (wide >> 32));
    Random().seed(seed);
    return seed;
}

} // namespace street
