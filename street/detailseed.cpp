#include "detailseed.h"

namespace street {

namespace {

std::uint32_t Fnv1a(std::string_view bytes)
{
    std::uint32_t hash = 2166136261u;
    for (const char byte : bytes) {
        hash ^= static_cast<unsigned char>(byte);
        hash *= 16777619u;
    }
    return hash;
}

// Spreads every input bit over the whole word (an xor-shift-multiply finaliser), so that
// neighbouring street and building numbers give unrelated seeds.
std::uint32_t Mix(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}

} // namespace

std::uint32_t DetailStreamSeed(std::uint32_t streetNumber, int buildingNumber,
                               std::string_view label)
{
    const std::uint32_t street = Mix(streetNumber);
    const std::uint32_t building = Mix(street ^ static_cast<std::uint32_t>(buildingNumber));
    return Mix(building ^ Fnv1a(label));
}

} // namespace street
