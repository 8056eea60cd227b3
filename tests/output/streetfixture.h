#pragma once

#include "map/mapimage.h"
#include "street/mapcodes.h"
#include "street/model.h"

#include <QImage>
#include <cstdint>
#include <string>
#include <vector>

// A small street to put on paper and in files: a real map picture with every cell drawn and
// records on distinct cells, every seventh of them unplaced.
namespace streetfixture {

// The icon drawn in each cell, so every icon appears and neighbours differ.
inline std::int16_t IconAt(int column, int row)
{
    return static_cast<std::int16_t>((column + 3 * row) % street::kIconCount);
}

inline QImage MapPicture()
{
    MapImage map;
    for (int column = 0; column < street::kMapColumns; ++column)
        for (int row = 0; row < street::kMapRows; ++row)
            map.drawCell(column, row, IconAt(column, row));
    return map.image();
}

// The icon codes MapPicture draws.
inline street::MapCodes MapCodes()
{
    street::MapCodes codes{};
    for (int column = 0; column < street::kMapColumns; ++column)
        for (int row = 0; row < street::kMapRows; ++row)
            codes[column][row] = IconAt(column, row);
    return codes;
}

// Building i stands on cell 5 * i (counting along the rows), except every seventh, which is
// unplaced ("  " or empty by turns). Every third has notes long enough to wrap over lines; every
// fourth, from the second, has details.
inline std::vector<street::BuildingRecord> Records(int count)
{
    std::vector<street::BuildingRecord> records;
    for (int i = 0; i < count; ++i) {
        const int cell = 5 * i % (street::kMapColumns * street::kMapRows);
        std::string location =
            street::LocationCode(cell % street::kMapColumns, cell / street::kMapColumns);
        if (i % 7 == 6)
            location = i % 2 ? "  " : "";
        std::string notes = "Owner " + std::to_string(i);
        if (i % 3 == 0)
            for (int word = 0; word < 12 + i; ++word)
                notes += " sells rope and nets to the sailors of the bay";
        street::DetailList details;
        if (i % 4 == 1)
            details = {{"Owner", "Mira Vey " + std::to_string(i)},
                       {"For sale", "Tarred rope, 2 cp a fathom"}};
        records.push_back({location, "Type " + std::to_string(i + 1),
                           "Description " + std::to_string(i + 1), notes, details});
    }
    return records;
}

} // namespace streetfixture
