#include "buildingclass.h"
#include "buildingdraw.h"
#include "buildingindex.h"
#include "datatext.h"
#include "details.h"
#include "detailtables.h"
#include "dice.h"
#include "drawnrows.h"
#include "failure.h"
#include "random.h"
#include "reports.h"
#include "sections.h"
#include "street.h"
#include "table.h"
#include "wardnames.h"

#include <span>
#include <string>

namespace street {

namespace {

// The type in the class's column of "[Function]". The table is read and its dice rolled before
// the column is known, so an empty class code fails only after those dice have been drawn.
std::string DrawBuildingType(const std::string &dataFilePath, const std::string &classCode,
                             const std::string &wardHeader, ErrorReporter &reports,
                             RandomGenerator &random)
{
    const std::shared_ptr<const DataText> text = ReadDataText(dataFilePath);
    const SectionRead &functions = text->section(kFunctionHeader, 5);
    const std::int16_t roll = RollDice(functions.dice, random);
    // An empty class code has no column: its draw fails only now, after the dice.
    if (classCode.empty())
        throw Failure(FailureKind::InvalidArgument,
                      "invalid argument: the class code drawn from " + wardHeader + " is empty");
    return LookupTable(roll, functions.table, FunctionColumn(classCode), reports);
}

// A ward the file has no table for is most often one beyond the wards it names: the report says
// which it names.
std::string DrawWardEntry(const std::string &dataFilePath, const std::string &wardHeader,
                          ErrorReporter &reports, RandomGenerator &random)
{
    try {
        return DrawTableEntry(dataFilePath, wardHeader, 3, 0, reports, random);
    } catch (const Failure &failure) {
        if (failure.kind() != FailureKind::EndOfFile ||
            ReadDataText(dataFilePath)->find(wardHeader) != nullptr)
            throw;
        throw Failure(failure.kind(),
                      failure.description() + "; " + NamedWardsText(ReadWardNames(dataFilePath)));
    }
}

} // namespace

BuildingRecord DrawBuilding(const std::string &dataFilePath, std::int16_t ward,
                            ErrorReporter &reports, RandomGenerator &random)
{
    const std::string wardHeader = WardHeader(ward);
    const std::string classCode = DrawWardEntry(dataFilePath, wardHeader, reports, random);
    const std::string classText =
        DrawTableEntry(dataFilePath, ClassHeader(classCode), 3, 0, reports, random);
    std::string type = DrawBuildingType(dataFilePath, classCode, wardHeader, reports, random);
    const std::string condition =
        DrawTableEntry(dataFilePath, kConditionHeader, 3, 0, reports, random);
    return BuildingRecord{"  ", std::move(type), classText + " " + condition, ""};
}

int Street::gatherKeptBuildings()
{
    int kept = 0;
    for (int index = 0; index < kBuildingSlots; ++index) {
        if (!m_state.Kept[index])
            continue;
        if (index != kept) {
            // The entry left behind is drawn anew, or lies beyond the street as old entries do.
            m_state.Buildings[kept] = m_state.Buildings[index];
            m_state.Kept[kept] = true;
            m_state.Kept[index] = false;
        }
        ++kept;
    }
    return kept;
}

void Street::drawDetails(int first, int last, std::uint32_t streetNumber)
{
    DetailTables tables(m_state.DataFilePath);
    // Each building passes over the rows the buildings before it hold, the kept ones first.
    DrawnRows drawnRows =
        RowsHeld(tables, std::span(m_state.Buildings).first(static_cast<std::size_t>(first)));
    int cutBuilding = 0;
    for (int index = first; index <= last; ++index) {
        BuildingRecord &building = m_state.Buildings[static_cast<std::size_t>(index)];
        DetailDraw drawn =
            DrawDetails(tables, building.Type, streetNumber, index + 1, m_host.reports, &drawnRows);
        building.Details = std::move(drawn.details);
        if (drawn.limitReached && cutBuilding == 0)
            cutBuilding = index + 1;
    }
    if (cutBuilding != 0)
        m_host.reports.showErrorReport(ErrorReport(DetailCutDescription(cutBuilding)));
}

void Street::Generate()
{
    ++m_generationsStarted;
    const std::uint32_t streetNumber = Random().seedValue();
    try {
        m_host.screen.showBusyPointer();
        // Worked out once: a count changed during a yield does not change how many this run draws.
        int last = LastBuildingIndex();
        const int kept = gatherKeptBuildings();
        if (kept > last + 1) {
            m_host.controls.setBuildingCountText(std::to_string(kept));
            last = kept - 1;
        }
        for (int index = kept; index <= last; ++index) {
            m_host.events.yieldToEvents();
            // The ward is read afresh, as a ward chosen during the yield has generated meanwhile.
            BuildingRecord drawn =
                DrawBuilding(m_state.DataFilePath, m_state.CurrentWard, m_host.reports);
            CheckBuildingIndex(index);
            m_state.Buildings[index] = std::move(drawn);
        }
        drawDetails(kept, last, streetNumber);
        BuildMap();
        DrawMap();
        m_host.screen.restorePointer();
    } catch (const Failure &failure) {
        m_host.screen.restorePointer();
        m_host.reports.showErrorReport(ErrorReport(failure.description()));
    }
}

} // namespace street
