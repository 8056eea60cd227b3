#include "iconsheet.h"

#include "street/failure.h"
#include "street/model.h"

#include <string>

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
    checkCode(code);
    return m_icons[code];
}

void IconSheet::checkCode(std::int16_t code)
{
    if (code < 0 || code >= street::kIconCount)
        throw street::Failure(street::FailureKind::InvalidPicture, "invalid picture index " +
                                                                       std::to_string(code) +
                                                                       " (map icons are 0 to 15)");
}
