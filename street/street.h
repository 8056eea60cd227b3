#pragma once

#include "host.h"
#include "model.h"

#include <cstdint>
#include <span>
#include <string>

namespace street {

// The street and the window state that generation reads and writes. It lives as long as the
// window; the window reaches the user through the StreetHost it was given.
class Street {
public:
    explicit Street(StreetHost &host) : m_host(host) {}

    std::string DataFilePath;
    std::int16_t CurrentWard = 0;
    BuildingList Buildings;
    MapRowList MapRows;
    CellGrid MapCells{};
    TextEncoding DataEncoding = TextEncoding::Utf8; // of the last data file loaded

    // Reads ward names and base map from DataFilePath, then selects ward 0. Own error trap.
    void LoadStreetData();
    // The Generate command: draws the street's buildings, then BuildMap and DrawMap. Own trap.
    void Generate();
    // Decodes the base map, places the buildings, draws their notes, redraws, publishes. Own trap.
    void BuildMap();
    // Draws cell (column, row) of MapCells into the map image, no refresh. Throws Failure.
    void DrawCell(int column, int row);
    // Draws all 162 cells and refreshes the screen. Throws Failure.
    void DrawMap();
    // RoundToInt16(ParseNumber(count box) - 1). Throws Failure(Overflow).
    std::int16_t LastBuildingIndex();
    // Buildings 0 to LastBuildingIndex(), as saving and printing cover them; empty below 0.
    // Throws Failure(Overflow), or Failure(SubscriptOutOfRange) beyond the 33 entries.
    std::span<const BuildingRecord> StreetBuildings();

    StreetHost &host() { return m_host; }

private:
    StreetHost &m_host;
};

} // namespace street
