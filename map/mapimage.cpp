#include "mapimage.h"

#include "street/model.h"

#include <QPainter>

MapImage::MapImage()
    : m_holder(street::kCellSize, street::kCellSize, QImage::Format_RGB32),
      m_image(kWidth, kHeight, QImage::Format_RGB32)
{
    m_holder.fill(Qt::white);
    m_image.fill(QColor(0xC0, 0xC0, 0xC0));
}

void MapImage::drawCell(int column, int row, std::int16_t iconCode)
{
    m_holder = m_sheet.icon(iconCode);
    QPainter painter(&m_image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(column * street::kCellSize, row * street::kCellSize, m_holder);
}
