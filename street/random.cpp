#include "random.h"

#include <chrono>

namespace street {

void RandomGenerator::seed(std::uint32_t seed)
{
    m_engine.seed(seed);
    m_seed = seed;
    m_draws = 0;
}

float RandomGenerator::next()
{
    ++m_draws;
    // The top 24 bits fill a float's significand exactly, so r is a multiple of 2^-24 below 1.
    const auto bits = static_cast<std::uint32_t>(m_engine()) >> 8;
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
