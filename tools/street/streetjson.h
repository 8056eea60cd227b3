#pragma once

#include "street/model.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct StreetJsonInput {
    std::string_view wardCaption;
    int wardIndex = 0;
    std::optional<std::uint32_t> seed;                 // null when the street's number is not known
    std::span<const street::BuildingRecord> buildings; // 0 to the last
    const street::CellGrid &cells;
    const std::vector<std::string> &reports;
};

enum class JsonLayout {
    Indented, // four spaces a level, for one street
    OneLine,  // no blanks, for JSON Lines
};

// The street as one JSON object, with a line end, handed to `write` in pieces as it is made, a
// building or so at a time, so that it never stands whole in memory: "buildings" (description,
// details, index from 0, location, notes, number from 1, type), "map" (9 rows of 18 letters, "A" +
// icon code, "?" outside 0..15), "reports", "seed", "ward" and "wardIndex". "details" is a list of
// {"label", "text"} objects, given to every building when any building has details and left out
// otherwise. Keys come in alphabetical order and the text is laid out byte for byte as Qt's JSON
// documents write it, which the tool used to build.
void WriteStreetJson(const StreetJsonInput &street, JsonLayout layout,
                     const std::function<void(std::string_view)> &write);
