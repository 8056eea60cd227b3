#include "iconsheet.h"

#include "street/model.h"

IconSheet::IconSheet()
{
    const QImage sheet(QStringLiteral(":/icons/iconsheet.png"));
    for (int code = 0; code < street::kIconCount; ++code) {
        const QRect cell((code % 4) * street::kCellSize, (code / 4) * street::kCellSize,
                         street::kCellSize, street::kCellSize);
        m_icons[code] = sheet.copy(cell).convertToFormat(QImage::Format_RGB32);
    }
}

const QImage &IconSheet::icon(std::int16_t code) const
{
    street::CheckIconCode(code);
    return m_icons[code];
}
