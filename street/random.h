#pragma once

#include <cstdint>
#include <random>
#include <variant>

namespace street {

// SplitMix64: a 64-bit counter through a fixed mixing function. Starting one costs nothing, where
// starting a std::mt19937 fills 624 words and its first draw 624 more: a street draws each of its
// 160-odd details from a stream of its own, and starting those engines was half of their cost
// (callgrind, orvane-street --seed 7 --count 30: 2.4 M of the details' 5.0 M instructions).
struct SplitMix64 {
    std::uint64_t state = 0;
    std::uint64_t operator()();
};

// A random generator. Its output is fixed for ever, so that a number names the same street and the
// same details everywhere. The street's generator (Random()) is std::mt19937 seeded with the 32-bit
// seed, each value (next output >> 8) * 2^-24; a detail's stream is SplitMix64 started at its seed,
// each value (next output >> 40) * 2^-24.
class RandomGenerator {
public:
    RandomGenerator() = default;
    // A detail's stream, starting at `seed`.
    static RandomGenerator DetailStream(std::uint64_t seed);

    // Restarts the street's sequence at `seed`, and the draw count.
    void seed(std::uint32_t seed);
    std::uint32_t seedValue() const { return m_seed; }
    float next();                                       // 0 <= r < 1
    std::uint64_t drawCount() const { return m_draws; } // values drawn since the last seed
    // A whole 32-bit number from the next two values: a fresh street number for details drawn
    // outside a numbered street.
    std::uint32_t nextNumber();

private:
    RandomGenerator(SplitMix64 engine, std::uint32_t seed) : m_engine(engine), m_seed(seed) {}

    std::variant<std::mt19937, SplitMix64> m_engine{std::in_place_type<std::mt19937>, 5489u};
    std::uint32_t m_seed = 5489u;
    std::uint64_t m_draws = 0;
};

RandomGenerator &Random();

// Seeds Random() from the system clock and returns the seed used.
std::uint32_t SeedRandomFromClock();

} // namespace street
