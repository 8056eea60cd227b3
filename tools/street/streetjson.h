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

// The street as one JSON object, with a line end: "buildings" (description, details, index from
// 0, location, notes, number from 1, type), "map" (9 rows of 18 letters, "A" + icon code, "?"
// outside 0..15), "reports", "seed", "ward" and "wardIndex". "details" is a list of {"label",
// "text"} objects, given to every building when any building has details and left out otherwise.
// Keys come in alphabetical order and the text is laid out byte for byte as Qt's JSON documents
// write it, which the tool used to build.
// Written by hand for speed: `valgrind --tool=callgrind orvane-street --seed 7 --count 30
// --format json` of the bundled file before it had details counts 10.32 M instructions through
// QJsonDocument and 9.20 M with this writer (--format text: 8.99 M), so the JSON costs 0.21 M
// instead of 1.33 M; perf stat counts 371 page faults against 360. Both write the same bytes.
// With the file's details (164 of them) the JSON counts 9.84 M against 9.52 M for the text, and
// 389 page faults against 391.
std::string StreetJson(const StreetJsonInput &street, JsonLayout layout);
// The same text handed to `write` in pieces as it is made, a building or so at a time, so that it
// never stands whole in memory.
void WriteStreetJson(const StreetJsonInput &street, JsonLayout layout,
                     const std::function<void(std::string_view)> &write);
