#pragma once

#include "street/model.h"

#include <array>
#include <cstdint>

// The street map as drawn so far, kept as each cell's icon code: the picture is painted from the
// codes only when one is wanted, so a run that writes no picture never reads the icon sheet.
class DrawnMap {
public:
    static constexpr std::int16_t kUndrawn = -1; // the map's grey background shows
    using Codes = std::array<std::array<std::int16_t, street::kMapRows>, street::kMapColumns>;

    DrawnMap();
    // Keeps icon `iconCode` for cell (column, row); throws street::Failure(InvalidPicture) for a
    // code outside 0..15, as MapImage::drawCell does, keeping the map as it was. A cell off the map
    // would be painted outside the picture, so it leaves no trace.
    void drawCell(int column, int row, std::int16_t iconCode);
    const Codes &codes() const { return m_codes; }

private:
    Codes m_codes;
};
