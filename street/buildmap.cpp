#include "basemap.h"
#include "buildingclass.h"
#include "buildingdraw.h"
#include "buildingindex.h"
#include "describe.h"
#include "failure.h"
#include "iconclass.h"
#include "locationcell.h"
#include "numbers.h"
#include "random.h"
#include "reports.h"
#include "sections.h"
#include "street.h"
#include "table.h"

#include <string>

namespace street {

namespace {

// Gives the building its icon on a random free lot and records that lot as its Location.
// Gives the lot.
MapCell PlaceBuilding(BuildingRecord &building, int index, CellGrid &cells)
{
    const std::int16_t iconCode = IconCodeForType(building.Type);
    // Without a free lot the search would never end; counting first draws nothing, so every
    // street that can be placed keeps its random draws.
    if (CountFreeLots(cells) == 0)
        throw NoFreeLotFailure(index, building.Type);
    const MapCell lot = DrawFreeLot(cells, Random());
    building.Location = LocationCode(lot.column, lot.row);
    cells[lot.column][lot.row] = iconCode;
    return lot;
}

} // namespace

Failure NoFreeLotFailure(int index, std::string_view type)
{
    return Failure(FailureKind::NoFreeLot, "no free lot left on the map for building " +
                                               std::to_string(index + 1) + " (" +
                                               QuoteForReport(type) + ")");
}

int CountFreeLots(const CellGrid &lots)
{
    int freeLots = 0;
    for (int column = 0; column < kMapColumns; ++column) {
        for (int row = 0; row < kMapRows; ++row)
            freeLots += lots[column][row] == kFreeLot ? 1 : 0;
    }
    return freeLots;
}

MapCell DrawFreeLot(const CellGrid &lots, RandomGenerator &random)
{
    for (;;) {
        const std::int16_t column = RoundToInt16(static_cast<double>(random.next()) * kMapColumns);
        const std::int16_t row = RoundToInt16(static_cast<double>(random.next()) * kMapRows);
        if (lots[column][row] == kFreeLot)
            return {column, row};
    }
}

void DrawBuildingNotes(BuildingRecord &building, const std::string &dataFilePath,
                       ErrorReporter &reports, RandomGenerator &random)
{
    if (!building.Notes.empty())
        return;
    // Decided before any draw: a report shown by a draw may let the record change.
    const NoteTables tables = NoteTablesOf(building.Type);
    if (tables.goods) {
        const std::string goods = DrawTableEntry(dataFilePath, kGoodsHeader, 3, 0, reports, random);
        if (tables.contents) {
            const std::string contents =
                DrawTableEntry(dataFilePath, kContentsHeader, 3, 0, reports, random);
            building.Notes = goods + " " + contents;
        } else {
            building.Notes = goods;
        }
    }
    if (tables.temple)
        building.Notes =
            "Temple to the " + DrawTableEntry(dataFilePath, kTempleHeader, 3, 0, reports, random);
}

void Street::DrawBaseCell(int column, int row)
{
    try {
        DrawCell(column, row);
    } catch (const Failure &failure) {
        if (failure.kind() != FailureKind::InvalidPicture)
            throw;
        // Names the place in the file's map: the code alone does not tell which letter it was.
        const char letter = m_state.MapRows[static_cast<std::size_t>(row)][column];
        const std::string what =
            QuoteForReport(std::string_view(&letter, 1)) + " is no map letter from \"A\" to \"P\"" +
            (letter == ' ' ? " (a row short of 18 letters is filled up with blanks)" : "");
        throw Failure(failure.kind(),
                      failure.description() + " at map row " + std::to_string(row + 1) +
                          ", column " + std::to_string(column + 1) + " of \"[City Map]\": " + what);
    }
}

void Street::BuildMap()
{
    try {
        for (int column = 0; column < kMapColumns; ++column) {
            m_host.events.yieldToEvents();
            for (int row = 0; row < kMapRows; ++row) {
                // Stored before drawing: a bad letter's code stays when its drawing fails.
                m_state.MapCells[column][row] = BaseMapCode(m_state.MapRows, column, row);
                DrawBaseCell(column, row);
            }
        }

        const int last = LastBuildingIndex();
        // New buildings look for lots in `lots`, where a kept building's lot is never free, even
        // when its type is drawn as a free lot.
        CellGrid lots = m_state.MapCells;
        const auto keptCell = [this](int index) -> std::optional<MapCell> {
            if (!m_state.Kept[index])
                return std::nullopt;
            return CellOfLocation(m_state.Buildings[index].Location);
        };
        for (int index = 0; index <= last && index < kBuildingSlots; ++index) {
            if (const std::optional<MapCell> cell = keptCell(index)) {
                m_state.MapCells[cell->column][cell->row] =
                    IconCodeForType(m_state.Buildings[index].Type);
                lots[cell->column][cell->row] = kStreetIcon;
            }
        }
        for (int index = 0; index <= last; ++index) {
            CheckBuildingIndex(index);
            if (keptCell(index))
                continue;
            BuildingRecord &building = m_state.Buildings[index];
            const MapCell lot = PlaceBuilding(building, index, lots);
            m_state.MapCells[lot.column][lot.row] = lots[lot.column][lot.row];
            DrawBuildingNotes(building, m_state.DataFilePath, m_host.reports);
        }

        for (int column = 0; column < kMapColumns; ++column) {
            for (int row = 0; row < kMapRows; ++row)
                DrawCell(column, row);
        }
        m_host.canvas.publishMap();
    } catch (const Failure &failure) {
        m_host.screen.restorePointer();
        m_host.reports.showErrorReport(BuildMapErrorReport(failure.description()));
    }
}

} // namespace street
