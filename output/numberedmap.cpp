#include "numberedmap.h"

#include "scaledmap.h"
#include "street/locationcell.h"

#include <algorithm>
#include <array>
#include <string>

namespace output {

namespace {

constexpr int kDigitWidth = 5;
constexpr int kDigitHeight = 7;
constexpr int kPlatePadding = 1;
// Keeps the plate off the icon's outer pixel, so neighbouring cells' plates never touch.
constexpr QPoint kPlateOffset(1, 1);
constexpr QRgb kPlateColour = qRgb(0x20, 0x20, 0x20);
constexpr QRgb kDigitColour = qRgb(0xFF, 0xFF, 0xFF);
constexpr QRgb kPrintedPlateColour = qRgb(0xFF, 0xFF, 0xFF);
constexpr QRgb kPrintedDigitColour = qRgb(0x00, 0x00, 0x00);

// Rows of each digit top to bottom, the leftmost pixel in the highest of five bits.
constexpr std::array<std::array<unsigned char, kDigitHeight>, 10> kDigitRows{{
    {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E},
    {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E},
    {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F},
    {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E},
    {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02},
    {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E},
    {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E},
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08},
    {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E},
    {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C},
}};

void PutPixel(QImage &image, int x, int y, QRgb colour)
{
    if (image.rect().contains(x, y))
        reinterpret_cast<QRgb *>(image.scanLine(y))[x] = colour;
}

// The plate of `number` at `offset` from the cell's corner, each digit pixel `scale` pixels.
QRect PlateRect(int number, QPoint offset, int scale)
{
    const int digits = static_cast<int>(std::to_string(number).size());
    const int width = digits * kDigitWidth + (digits - 1) + 2 * kPlatePadding;
    return {offset, QSize(width, kDigitHeight + 2 * kPlatePadding) * scale};
}

struct PlateColours {
    QRgb plate;
    QRgb digits;
};

// The plate `plate` filled, and the number's digits on it, each digit pixel `scale` pixels.
void DrawPlate(QImage &image, const QRect &plate, int number, int scale, PlateColours colours)
{
    for (int y = plate.top(); y <= plate.bottom(); ++y)
        for (int x = plate.left(); x <= plate.right(); ++x)
            PutPixel(image, x, y, colours.plate);

    const std::string digits = std::to_string(number);
    const QPoint origin = plate.topLeft() + QPoint(kPlatePadding, kPlatePadding) * scale;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const auto &rows = kDigitRows[static_cast<std::size_t>(digits[i] - '0')];
        const int left = origin.x() + static_cast<int>(i) * (kDigitWidth + 1) * scale;
        for (int row = 0; row < kDigitHeight * scale; ++row)
            for (int x = 0; x < kDigitWidth * scale; ++x)
                if (rows[row / scale] & (1 << (kDigitWidth - 1 - x / scale)))
                    PutPixel(image, left + x, origin.y() + row, colours.digits);
    }
}

QPoint CellCorner(street::MapCell cell, int factor)
{
    return QPoint(cell.column, cell.row) * street::kCellSize * factor;
}

} // namespace

QRect NumberPlateRect(int number)
{
    return PlateRect(number, kPlateOffset, 1);
}

QImage NumberedMapImage(const QImage &map, std::span<const street::BuildingRecord> records,
                        int factor)
{
    QImage numbered = map.convertToFormat(QImage::Format_RGB32);
    for (std::size_t i = 0; i < records.size(); ++i)
        if (const std::optional<street::MapCell> cell = street::CellOfLocation(records[i].Location))
            DrawPlate(numbered,
                      NumberPlateRect(static_cast<int>(i) + 1).translated(CellCorner(*cell, 1)),
                      static_cast<int>(i) + 1, 1, {kPlateColour, kDigitColour});
    return NearestScaled(numbered, factor);
}

int PrintedDigitScale(int dotsPerInch)
{
    // Rounded up: the digits never come out smaller than asked.
    const int dots = (kPrintedNumberPoints * dotsPerInch + 71) / 72;
    return std::max(1, (dots + kDigitHeight - 1) / kDigitHeight);
}

QRect PrintedNumberPlateRect(int number, int factor, int digitScale)
{
    return PlateRect(number, kPlateOffset * factor, digitScale);
}

QImage PrintedMapImage(const QImage &map, std::span<const street::BuildingRecord> records,
                       int factor, int dotsPerInch)
{
    QImage printed = NearestScaled(map.convertToFormat(QImage::Format_RGB32), factor);
    const int scale = PrintedDigitScale(dotsPerInch);
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (const std::optional<street::MapCell> cell =
                street::CellOfLocation(records[i].Location)) {
            const int number = static_cast<int>(i) + 1;
            DrawPlate(
                printed,
                PrintedNumberPlateRect(number, factor, scale).translated(CellCorner(*cell, factor)),
                number, scale, {kPrintedPlateColour, kPrintedDigitColour});
        }
    }
    return printed;
}

} // namespace output
