#pragma once

#include "street/model.h"

#include <QJsonObject>
#include <cstdint>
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

// The street as one JSON object: "ward", "wardIndex", "seed", "buildings" (index, location, type,
// description, notes), "map" (9 rows of 18 letters, "A" + icon code, "?" outside 0..15) and
// "reports". Keys come out in alphabetical order, as QJsonObject keeps them.
QJsonObject StreetJsonObject(const StreetJsonInput &street);
// The object as indented UTF-8 text.
std::string StreetJson(const StreetJsonInput &street);
