#pragma once

#include <cstdint>
#include <random>

namespace street {

// The program's one random generator. Its output is fixed for ever: std::mt19937 seeded with the
// 32-bit seed, each value (next output >> 8) * 2^-24, so a seed names the same street everywhere.
class RandomGenerator {
public:
    RandomGenerator() = default;
    // Starts at `seed`, as seed(seed) would, without first starting at the default seed.
    explicit RandomGenerator(std::uint32_t seed) : m_engine(seed), m_seed(seed) {}

    // Restarts the sequence and the draw count.
    void seed(std::uint32_t seed);
    std::uint32_t seedValue() const { return m_seed; }
    float next(); // 0 <= r < 1
    // A whole 32-bit number from the next two values: a fresh street number for details drawn
    // outside a numbered street.
    std::uint32_t nextNumber();
    std::uint64_t drawCount() const { return m_draws; } // values drawn since the last seed

private:
    std::mt19937 m_engine{5489u};
    std::uint32_t m_seed = 5489u;
    std::uint64_t m_draws = 0;
};

RandomGenerator &Random();

// Seeds Random() from the system clock and returns the seed used.
std::uint32_t SeedRandomFromClock();

} // namespace street
