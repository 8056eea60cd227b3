#include "numberedmap.h"

#include "scaledmap.h"
#include "street/locationcell.h"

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

void DrawPlate(QImage &image, street::MapCell cell, int number)
{
    const QRect plate = NumberPlateRect(number).translated(cell.column * street::kCellSize,
                                                           cell.row * street::kCellSize);
    for (int y = plate.top(); y <= plate.bottom(); ++y)
        for (int x = plate.left(); x <= plate.right(); ++x)
            PutPixel(image, x, y, kPlateColour);

    const std::string digits = std::to_string(number);
    const QPoint origin = plate.topLeft() + QPoint(kPlatePadding, kPlatePadding);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const auto &rows = kDigitRows[static_cast<std::size_t>(digits[i] - '0')];
        const int left = origin.x() + static_cast<int>(i) * (kDigitWidth + 1);
        for (int row = 0; row < kDigitHeight; ++row)
            for (int bit = 0; bit < kDigitWidth; ++bit)
                if (rows[row] & (1 << (kDigitWidth - 1 - bit)))
                    PutPixel(image, left + bit, origin.y() + row, kDigitColour);
    }
}

} // namespace

QRect NumberPlateRect(int number)
{
    const int digits = static_cast<int>(std::to_string(number).size());
    const int width = digits * kDigitWidth + (digits - 1) + 2 * kPlatePadding;
    return {kPlateOffset, QSize(width, kDigitHeight + 2 * kPlatePadding)};
}

QImage NumberedMapImage(const QImage &map, std::span<const street::BuildingRecord> records,
                        int factor)
{
    QImage numbered = map.convertToFormat(QImage::Format_RGB32);
    for (std::size_t i = 0; i < records.size(); ++i)
        if (const std::optional<street::MapCell> cell = street::CellOfLocation(records[i].Location))
            DrawPlate(numbered, *cell, static_cast<int>(i) + 1);
    return NearestScaled(numbered, factor);
}

} // namespace output
