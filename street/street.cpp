#include "street.h"

#include "buildingindex.h"
#include "failure.h"
#include "numbers.h"

namespace street {

std::int16_t Street::LastBuildingIndex()
{
    return RoundToInt16(ParseNumber(m_host.controls.buildingCountText()) - 1);
}

std::span<const BuildingRecord> Street::StreetBuildings()
{
    const int last = LastBuildingIndex();
    if (last < 0)
        return {};
    CheckBuildingIndex(last);
    return std::span(m_state.Buildings).first(static_cast<std::size_t>(last) + 1);
}

void Street::DrawCell(int column, int row)
{
    m_host.canvas.drawCell(column, row, m_state.MapCells[column][row]);
}

void Street::DrawMap()
{
    for (int column = 0; column < kMapColumns; ++column) {
        for (int row = 0; row < kMapRows; ++row)
            DrawCell(column, row);
    }
    m_host.screen.refreshMap();
}

void Street::chooseWard(std::int16_t ward)
{
    m_state.CurrentWard = ward;
    Generate();
}

void Street::storeNotes(int index, std::string notes)
{
    CheckBuildingIndex(index);
    m_state.Buildings[static_cast<std::size_t>(index)].Notes = std::move(notes);
}

} // namespace street
