#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace street {

// A kind of building the map shows a picture of: the word a command line names it by, the name
// the user reads, and the icon code of its picture.
struct BuildingKind {
    std::string_view word; // "inn"
    std::string_view name; // "Inn"
    std::int16_t iconCode;
};

constexpr int kBuildingKindCount = 9;

// The nine kinds, in the order of their icon codes (0 to 8).
std::span<const BuildingKind, kBuildingKindCount> BuildingKinds();

// The kind named by `word` ("temple", in any ASCII case); nothing for any other word.
std::optional<BuildingKind> BuildingKindOfWord(std::string_view word);

// Which kinds, by icon code, a building drawn from ward `ward` of the data file can be: the
// classes the rows of the ward's table reachable by its dice name, each with a class table to
// draw its text from, and the types those classes' columns hold in the rows of "[Function]" its
// dice reach. Decided from the tables alone, without drawing. A file or table that cannot be read
// yields nothing.
std::array<bool, kBuildingKindCount> KindsWardYields(const std::string &dataFilePath, int ward);

// "ward 2 of city.dat yields no Temple".
std::string NoKindDescription(int ward, const std::string &dataFilePath, const BuildingKind &kind);

} // namespace street
