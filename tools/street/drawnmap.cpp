/*
 * Keeps one icon code per map cell, each kUndrawn until it is drawn.
 */
#include "drawnmap.h"

DrawnMap::DrawnMap()
{
    for (auto &column : m_codes)
        column.fill(kUndrawn);
}

void DrawnMap::drawCell(int column, int row, std::int16_t iconCode)
{
    // The code is checked before the bounds, so a bad code throws even for a cell off the map.
    street::CheckIconCode(iconCode);
    if (column >= 0 && column < street::kMapColumns && row >= 0 && row < street::kMapRows)
        m_codes[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)] = iconCode;
}
