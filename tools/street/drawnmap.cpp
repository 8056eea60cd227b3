#include "drawnmap.h"

#include "map/iconsheet.h"
#include "map/mapimage.h"

DrawnMap::DrawnMap()
{
    for (auto &column : m_codes)
        column.fill(kUndrawn);
}

void DrawnMap::drawCell(int column, int row, std::int16_t iconCode)
{
    IconSheet::checkCode(iconCode);
    if (column >= 0 && column < street::kMapColumns && row >= 0 && row < street::kMapRows)
        m_codes[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = iconCode;
}

QImage MapPicture(const DrawnMap::Codes &codes)
{
    // Cells never overlap, so painting each cell's last icon once gives the same picture as
    // painting every icon in turn.
    MapImage map;
    for (int column = 0; column < street::kMapColumns; ++column) {
        for (int row = 0; row < street::kMapRows; ++row) {
            const std::int16_t code =
                codes[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
            if (code != DrawnMap::kUndrawn)
                map.drawCell(column, row, code);
        }
    }
    return map.image();
}
