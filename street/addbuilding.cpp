/*
 * Adds one building of a chosen kind to the street. Street::addBuilding takes the slot after the
 * last building and checks from the tables alone that the ward can yield that kind. It then draws
 * whole buildings from a seeded stream until one has the wanted icon, places it on a lot no street
 * building holds, and draws its notes and details. Only then does it write the building into the
 * state and redraw the map. Refusals return to the caller as text, while Failures are shown as an
 * error report and the caller gets a default result.
 */
#include "buildingat.h"
#include "buildingdraw.h"
#include "buildingkinds.h"
#include "details.h"
#include "detailseed.h"
#include "detailtables.h"
#include "drawnrows.h"
#include "iconclass.h"
#include "random.h"
#include "reports.h"
#include "street.h"

#include <set>
#include <span>

namespace street {

namespace {

// Draws that fail alike are told once: a thousand draws of a broken table would otherwise show a
// thousand reports.
class ReportsOnce : public ErrorReporter {
public:
    explicit ReportsOnce(ErrorReporter &reports) : m_reports(reports) {}
    void showErrorReport(const std::string &text) override
    {
        // insert reports whether the text was new, so only the first of identical texts is passed
        // on.
        if (m_shown.insert(text).second)
            m_reports.showErrorReport(text);
    }

private:
    // Held by reference, so the wrapper must not outlive the reporter it forwards to.
    ErrorReporter &m_reports;
    std::set<std::string> m_shown;
};

// Bounds the search for a building of the wanted kind, so a ward whose dice rarely reach it is
// refused instead of drawing without end.
constexpr int kMostDraws = 1000;

BuildingAddition Refused(std::string why)
{
    BuildingAddition refused;
    refused.refusal = std::move(why);
    return refused;
}

// The lots of the map a new building may take: the free lots no building of the street stands on,
// a building whose type shows no picture included.
CellGrid OpenLots(const CellGrid &cells, std::span<const BuildingRecord> street)
{
    CellGrid lots = cells;
    for (const BuildingRecord &building : street) {
        // A building whose location gives no cell leaves the grid as it was.
        if (const std::optional<MapCell> cell = CellOfLocation(building.Location))
            lots[cell->column][cell->row] = kStreetIcon;
    }
    return lots;
}

} // namespace

BuildingAddition Street::addBuilding(const BuildingKind &kind, std::uint32_t streetNumber)
{
    try {
        // The new building takes the slot after the last one; a negative count is taken as 0.
        const int count = LastBuildingIndex() + 1;
        const int index = count < 0 ? 0 : count;
        if (index >= kMostBuildings)
            return Refused("a street holds at most " + std::to_string(kMostBuildings) +
                           " buildings");
        const std::string &path = m_state.DataFilePath;
        const std::int16_t ward = m_state.CurrentWard;
        // Decided from the tables before any draw, so an impossible kind is refused without
        // drawing.
        if (!KindsWardYields(path, ward)[static_cast<std::size_t>(kind.iconCode)])
            return Refused(NoKindDescription(ward, path, kind));

        ReportsOnce reports(m_host.reports);
        // The stream's seed is built from the street number, the new building's number counted
        // from 1, and the kind's name.
        RandomGenerator random = RandomGenerator::DetailStream(
            DetailStreamSeed(streetNumber, index + 1, "Add " + std::string(kind.name)));
        std::optional<BuildingRecord> drawn;
        // Each draw is a whole building; draws of other kinds are thrown away until one matches or
        // kMostDraws run out.
        for (int draw = 0; draw < kMostDraws && !drawn; ++draw) {
            BuildingRecord building = DrawBuilding(path, ward, reports, random);
            if (IconCodeForType(building.Type) == kind.iconCode)
                drawn = std::move(building);
        }
        // A kind the tables allow but no draw reached gets the same refusal as an impossible kind.
        if (!drawn)
            return Refused(NoKindDescription(ward, path, kind));

        const CellGrid lots = OpenLots(m_state.MapCells, StreetBuildings());
        // Counted first because DrawFreeLot loops until it finds a free lot and would never return
        // on a full map.
        if (CountFreeLots(lots) == 0)
            throw NoFreeLotFailure(index, drawn->Type);
        // The lot, then the notes and details, are drawn from the same stream after the building.
        const MapCell lot = DrawFreeLot(lots, random);
        drawn->Location = LocationCode(lot.column, lot.row);
        DrawBuildingNotes(*drawn, path, reports, random);
        // As a generation's next building, it passes over the rows the street's others hold.
        DetailTables tables(path);
        DrawnRows drawnRows = RowsHeld(tables, StreetBuildings());
        DetailDraw details =
            DrawDetails(tables, drawn->Type, streetNumber, index + 1, reports, &drawnRows);
        drawn->Details = std::move(details.details);
        // A cut detail list is still stored, and the cut is reported through the once-only
        // reporter.
        if (details.limitReached)
            reports.showErrorReport(ErrorReport(DetailCutDescription(index + 1)));

        m_state.Buildings[static_cast<std::size_t>(index)] = std::move(*drawn);
        // Marked not kept, so a later BuildMap draws it a fresh lot like the street's other unkept
        // buildings.
        m_state.Kept[static_cast<std::size_t>(index)] = false;
        m_state.MapCells[lot.column][lot.row] = kind.iconCode;
        // The count shown is the new index plus one, the building's number from 1.
        m_host.controls.setBuildingCountText(std::to_string(index + 1));
        DrawCell(lot.column, lot.row);
        m_host.screen.refreshMap();
        m_host.canvas.publishMap();
        BuildingAddition added;
        added.added = index;
        return added;
    } catch (const Failure &failure) {
        // Shown on the host's reporter directly, so a Failure is reported even when the same text
        // was shown by a draw.
        m_host.reports.showErrorReport(ErrorReport(failure.description()));
    }
    return {};
}

} // namespace street
