#include "street.h"

#include "buildingindex.h"
#include "numbers.h"

namespace street {

std::int16_t Street::LastBuildingIndex()
{
    return RoundToInt16(ParseNumber(m_host.buildingCountText()) - 1);
}

std::span<const BuildingRecord> Street::StreetBuildings()
{
    const int last = LastBuildingIndex();
    if (last < 0)
        return {};
    CheckBuildingIndex(last);
    return std::span(Buildings).first(static_cast<std::size_t>(last) + 1);
}

void Street::DrawCell(int column, int row)
{
    m_host.drawCell(column, row, MapCells[column][row]);
}

void Street::DrawMap()
{
    for (int column = 0; column < kMapColumns; ++column) {
        for (int row = 0; row < kMapRows; ++row)
            DrawCell(column, row);
    }
    m_host.refreshMap();
}

} // namespace street
