#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string_view>

namespace street {

// The numbers of the streets made one after another from one starting number: each street's
// generation is seeded with its own number, so any of them can be made again alone from it.
// Fixed for ever: std::mt19937 seeded with the starting number, one output a street.
class StreetNumbers {
public:
    explicit StreetNumbers(std::uint32_t start = std::mt19937::default_seed) : m_engine(start) {}

    // Starts the sequence again from `start`.
    void seed(std::uint32_t start);
    // The number of the next street.
    std::uint32_t next();

private:
    std::mt19937 m_engine;
};

// The street number a text holds: 0 to 4294967295 in plain decimal digits, as the window's
// Street Number and the tool's --seed take it.
std::optional<std::uint32_t> ParseStreetNumber(std::string_view text);

} // namespace street
