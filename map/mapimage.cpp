#include "mapimage.h"

#include "street/model.h"

#include <algorithm>

MapImage::MapImage()
    : m_holder(street::kCellSize, street::kCellSize, QImage::Format_RGB32),
      m_image(kWidth, kHeight, QImage::Format_RGB32)
{
    m_holder.fill(Qt::white);
    m_image.fill(QColor(0xC0, 0xC0, 0xC0));
}

void MapImage::drawCell(int column, int row, std::int16_t iconCode)
{
    m_holder = m_sheet.icon(iconCode); // RGB32, as the picture
    // A plain copy of the holder's pixels, row by row, cut at the picture's edge.
    const int left = column * street::kCellSize;
    const int top = row * street::kCellSize;
    const int width = std::min(street::kCellSize, kWidth - left);
    const int height = std::min(street::kCellSize, kHeight - top);
    if (width <= 0 || height <= 0)
        return;
    for (int y = 0; y < height; ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(m_holder.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(m_image.scanLine(top + y)) + left;
        std::copy(from, from + width, to);
    }
}
