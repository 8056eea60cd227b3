#include "mapimage.h"

#include "street/model.h"

#include <algorithm>
#include <cstring>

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
    // The lines are reached from the first one, so the picture is detached at most once a cell.
    const qsizetype fromStride = m_holder.bytesPerLine();
    const qsizetype toStride = m_image.bytesPerLine();
    const uchar *from = m_holder.constBits();
    uchar *to = m_image.bits() + top * toStride + left * qsizetype(sizeof(QRgb));
    const auto lineBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    for (int y = 0; y < height; ++y, from += fromStride, to += toStride)
        std::memcpy(to, from, lineBytes);
}
