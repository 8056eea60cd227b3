#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace street {

constexpr int kBuildingSlots = 33;     // Buildings 0 to 32
constexpr int kMostBuildings = 30;     // the count box holds at most this many
constexpr int kStartBuildingCount = 7; // the count box's number when the programs start
constexpr int kWardCount = 6;          // ward options 0 to 5
constexpr int kMapColumns = 18;        // drawn columns 0 to 17
constexpr int kMapRows = 9;            // drawn rows 0 to 8
constexpr int kCellSize = 32;          // pixels
constexpr int kIconCount = 16;         // icon codes 0 to 15
constexpr std::int16_t kFreeLot = 10;
constexpr std::int16_t kStreetIcon = 9;

// One detail of a building: its label ("Owner") and the text drawn for it.
struct BuildingDetail {
    std::string label;
    std::string text;
    bool operator==(const BuildingDetail &) const = default;
};

using DetailList = std::vector<BuildingDetail>;

// Texts are UTF-8 in memory; the data file's own encoding is only used when reading and saving.
struct BuildingRecord {
    std::string Location; // LocationCode, "  " before placement, empty if never generated
    std::string Type;
    std::string Description;
    std::string Notes;
    DetailList Details{}; // drawn from the data file's "[Details]" lines, in their order
    bool operator==(const BuildingRecord &) const = default;
};

using BuildingList = std::array<BuildingRecord, kBuildingSlots>;
using MapRowList = std::array<std::string, kMapRows>; // each exactly 18 bytes
using CellGrid = std::array<std::array<std::int16_t, kMapRows + 1>, kMapColumns + 1>; // [col][row]

// "A" + column, then "A" + row: AA top left, RI bottom right.
std::string LocationCode(int column, int row);

// Throws Failure(InvalidPicture) for an icon code outside 0..15, as drawing it would.
void CheckIconCode(std::int16_t code);

enum class TextEncoding { Utf8, Windows1252 };

// What a street is made of: the data file it was drawn from, its ward, its buildings and its map.
// A value, so that a street can be kept and brought back whole.
struct StreetState {
    std::string DataFilePath;
    std::int16_t CurrentWard = 0;
    BuildingList Buildings;
    MapRowList MapRows;
    CellGrid MapCells{};
    TextEncoding DataEncoding = TextEncoding::Utf8; // of the last data file loaded
    // Buildings the user keeps: the next generation leaves them on their lots as they are.
    std::array<bool, kBuildingSlots> Kept{};
    bool operator==(const StreetState &) const = default;
};

} // namespace street
