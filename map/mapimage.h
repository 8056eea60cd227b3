#pragma once

#include "iconsheet.h"
#include "street/mapcodes.h"
#include "street/model.h"

#include <QImage>
#include <array>
#include <cstdint>

// The retained picture of the street map: what is drawn stays until it is drawn over. A cell is
// its icon's pixels copied as they are, so the map never blends or scales.
class MapImage {
public:
    // The map surface's client area: 18 x 9 cells of 32 pixels, less the last pixel column and
    // row, which hold only the icons' white margin.
    static constexpr int kWidth = 575;
    static constexpr int kHeight = 287;

    MapImage();
    // Draws icon `iconCode` with its top left at (column * 32, row * 32); throws
    // street::Failure(InvalidPicture) for a code outside 0..15, leaving the picture as it was.
    void drawCell(int column, int row, std::int16_t iconCode);
    const QImage &image() const { return m_image; }
    // The icon code each cell shows, kNoIcon where nothing is drawn yet.
    const street::MapCodes &codes() const { return m_shownIcons; }

    static constexpr std::int16_t kNoIcon = -1; // the grey of a map not drawn yet

private:
    IconSheet m_sheet;
    QImage m_image;
    // The icon each cell shows: only drawCell changes the picture.
    street::MapCodes m_shownIcons;
};
