/*
 * Edits one building after generation: setting a detail's text or its kept flag, drawing the whole
 * building or its details anew, and moving it to another lot. Every edit checks the index first,
 * though moveBuilding checks it against the street's count. The drawing edits build the new record
 * or detail list aside and assign it only after every draw has succeeded, then update and redraw
 * the map cell. Failures in those edits and in moves are caught and shown as reports, while
 * storeDetail and setKept let them reach the caller.
 */
#include "basemap.h"
#include "buildingat.h"
#include "buildingdraw.h"
#include "buildingindex.h"
#include "details.h"
#include "detailtables.h"
#include "detailtext.h"
#include "drawnrows.h"
#include "failure.h"
#include "iconclass.h"
#include "locationcell.h"
#include "random.h"
#include "reports.h"
#include "street.h"

#include <optional>
#include <span>

namespace street {

namespace {

// The details of building `index` drawn anew from a fresh street number: all of them, or the
// first of `label` and those that name it; each passes over the rows the other buildings of
// `street` hold. A cut at a limit is reported as Generate reports it.
DetailList RedrawnDetails(const std::string &dataFilePath, const BuildingRecord &building,
                          int index, std::optional<std::string_view> label,
                          std::span<const BuildingRecord> street, ErrorReporter &reports)
{
    // The tables are read for this redraw only.
    DetailTables tables(dataFilePath);
    DrawnRows drawnRows = RowsHeld(tables, street, static_cast<std::size_t>(index));
    // Taken from the shared generator rather than from the street, so each redraw starts its
    // details from a new number.
    const std::uint32_t number = Random().nextNumber();
    // With a label, the current list is kept apart from the detail redrawn; without one, the whole
    // list is drawn as for a new building.
    DetailDraw drawn =
        label ? RedrawDetail(tables, building.Type, building.Details, *label, number, index + 1,
                             reports, &drawnRows)
              : DrawDetails(tables, building.Type, number, index + 1, reports, &drawnRows);
    if (drawn.limitReached)
        reports.showErrorReport(ErrorReport(DetailCutDescription(index + 1)));
    return std::move(drawn.details);
}

} // namespace

std::span<const BuildingRecord> Street::shownBuildings()
{
    try {
        // StreetBuildings throws when the stored count is not one a street can have.
        return StreetBuildings();
    } catch (const Failure &) {
        return {}; // a count box no street can have: no building holds a row
    }
}

void Street::storeDetail(int index, std::size_t detail, std::string text)
{
    // Both failures are thrown before the record changes; the message gives the building and
    // detail counted from 1.
    CheckBuildingIndex(index);
    DetailList &details = m_state.Buildings[static_cast<std::size_t>(index)].Details;
    if (detail >= details.size())
        throw Failure(FailureKind::SubscriptOutOfRange,
                      "subscript out of range: building " + std::to_string(index + 1) +
                          " has no detail " + std::to_string(detail + 1));
    details[detail].text = OneLineDetailText(text);
}

void Street::setKept(int index, bool kept)
{
    CheckBuildingIndex(index);
    // Only the flag changes here; BuildMap later leaves a kept building on its lot with its icon.
    m_state.Kept[static_cast<std::size_t>(index)] = kept;
}

void Street::rerollBuilding(int index)
{
    try {
        CheckBuildingIndex(index);
        // Drawn aside, so that a failed draw leaves the building as it was.
        BuildingRecord drawn =
            DrawBuilding(m_state.DataFilePath, m_state.CurrentWard, m_host.reports);
        DrawBuildingNotes(drawn, m_state.DataFilePath, m_host.reports);
        // The details are drawn for the newly drawn type, passing over the rows the street's other
        // buildings hold.
        drawn.Details = RedrawnDetails(m_state.DataFilePath, drawn, index, std::nullopt,
                                       shownBuildings(), m_host.reports);
        BuildingRecord &building = m_state.Buildings[static_cast<std::size_t>(index)];
        // The building keeps its lot; only the record drawn aside replaces it.
        drawn.Location = building.Location;
        building = std::move(drawn);
        // A building whose location gives no cell gets a new record but no map update.
        if (const std::optional<MapCell> cell = CellOfLocation(building.Location)) {
            m_state.MapCells[cell->column][cell->row] = IconCodeForType(building.Type);
            DrawCell(cell->column, cell->row);
        }
        m_host.screen.refreshMap();
        m_host.canvas.publishMap();
    } catch (const Failure &failure) {
        m_host.reports.showErrorReport(ErrorReport(failure.description()));
    }
}

void Street::rerollDetails(int index)
{
    redrawDetails(index, std::nullopt);
}

void Street::rerollDetail(int index, const std::string &label)
{
    redrawDetails(index, label);
}

void Street::redrawDetails(int index, std::optional<std::string_view> label)
{
    try {
        CheckBuildingIndex(index);
        BuildingRecord &building = m_state.Buildings[static_cast<std::size_t>(index)];
        // Assigned only after the whole redraw succeeds; no map cell changes because type and lot
        // stay.
        building.Details = RedrawnDetails(m_state.DataFilePath, building, index, label,
                                          shownBuildings(), m_host.reports);
    } catch (const Failure &failure) {
        m_host.reports.showErrorReport(ErrorReport(failure.description()));
    }
}

bool Street::moveBuilding(int index, int column, int row)
{
    // A cell outside the map is refused before anything is read.
    if (column < 0 || column >= kMapColumns || row < 0 || row >= kMapRows)
        return false;
    try {
        const std::span<const BuildingRecord> shown = StreetBuildings();
        // Only one of the street's buildings may be moved, not just any slot.
        if (index < 0 || index >= static_cast<int>(shown.size()))
            return false;
        BuildingRecord &building = m_state.Buildings[static_cast<std::size_t>(index)];
        const std::optional<MapCell> from = CellOfLocation(building.Location);
        const std::string to = LocationCode(column, row);
        // Refused when the building has no valid location, when the target's base map letter is
        // not a free lot, or when a street building already stands on the target.
        if (!from || BaseMapCode(m_state.MapRows, column, row) != kFreeLot || BuildingAt(shown, to))
            return false;

        // Copied before being overwritten, since the old location is needed to find what stays on
        // the lot left behind.
        const std::string left = building.Location;
        building.Location = to;
        m_state.MapCells[column][row] = IconCodeForType(building.Type);
        // A list may stand two buildings on one lot: the one still there keeps showing.
        std::int16_t leftCode = BaseMapCode(m_state.MapRows, from->column, from->row);
        // Checked after the move, so the moved building no longer matches; the last other building
        // on the lot gives the icon, otherwise the base map's letter.
        for (const BuildingRecord &other : shown) {
            if (other.Location == left)
                leftCode = IconCodeForType(other.Type);
        }
        m_state.MapCells[from->column][from->row] = leftCode;
        // Both cells are redrawn, the lot left behind first, then the map is refreshed and
        // published as the other edits do.
        DrawCell(from->column, from->row);
        DrawCell(column, row);
        m_host.screen.refreshMap();
        m_host.canvas.publishMap();
        return true;
    } catch (const Failure &failure) {
        m_host.reports.showErrorReport(ErrorReport(failure.description()));
        return false;
    }
}

} // namespace street
