#include "iconsheetpainter.h"

#include "buildingpictures.h"
#include "iconcolours.h"
#include "pixelcanvas.h"

#include <array>

namespace {

constexpr int kCellSize = 32;
constexpr int kIconCount = 16;
constexpr int kStreetCode = 9;

using PaintBuilding = void (*)(PixelCanvas &);
constexpr std::array<PaintBuilding, 9> kBuildings = {
    paintInn,       paintShop, paintTemple,   paintApartment, paintOffice,
    paintWarehouse, paintMage, paintDwelling, paintResidence,
};

} // namespace

QImage paintIconSheet()
{
    QImage sheet(4 * kCellSize, 4 * kCellSize, QImage::Format_RGB32);
    for (int code = 0; code < kIconCount; ++code) {
        PixelCanvas cell(
            sheet, QRect((code % 4) * kCellSize, (code / 4) * kCellSize, kCellSize, kCellSize));
        // Neighbouring cells on the map are parted by their white rings, and every picture sits
        // in a black frame like a plot on a town plan.
        cell.fill(QRect(0, 0, kCellSize, kCellSize), colours::white);
        cell.outline(QRect(1, 1, kCellSize - 2, kCellSize - 2), colours::black);
        if (code < int(kBuildings.size()))
            kBuildings[code](cell);
        else if (code == kStreetCode)
            cell.fill(QRect(2, 2, kCellSize - 4, kCellSize - 4), colours::street);
    }
    return sheet;
}
