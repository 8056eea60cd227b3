#include "buildingindex.h"
#include "dice.h"
#include "failure.h"
#include "reports.h"
#include "sections.h"
#include "street.h"
#include "table.h"

#include <string>

namespace street {

namespace {

// The type in the class's column of "[Function]". The table is read and its dice rolled before
// the column is known, so an empty class code fails only after those dice have been drawn.
std::string DrawBuildingType(const std::string &dataFilePath, const std::string &classCode,
                             const std::string &wardHeader, ErrorReporter &reports)
{
    const TableSection functions = ReadTableSection(dataFilePath, kFunctionHeader, 5);
    const std::int16_t roll = RollDice(functions.dice);
    if (classCode.empty())
        throw Failure(FailureKind::InvalidArgument,
                      "invalid argument: the class code drawn from " + wardHeader + " is empty");
    // The first byte picks the column: "B" is 0, and a leading blank gives a column far below.
    const auto column =
        static_cast<std::int16_t>(static_cast<unsigned char>(classCode.front()) - 'B');
    return LookupTable(roll, functions.table, column, reports);
}

} // namespace

void Street::Generate()
{
    try {
        m_host.controls.showBusyPointer();
        // Worked out once: a count changed during a yield does not change how many this run draws.
        const int last = LastBuildingIndex();
        for (int index = 0; index <= last; ++index) {
            m_host.events.yieldToEvents();
            // The ward is read afresh, as a ward chosen during the yield has generated meanwhile.
            const std::string wardHeader = WardHeader(m_state.CurrentWard);
            const std::string classCode =
                DrawTableEntry(m_state.DataFilePath, wardHeader, 3, 0, m_host.reports);
            const std::string classText =
                DrawTableEntry(m_state.DataFilePath, ClassHeader(classCode), 3, 0, m_host.reports);
            std::string type =
                DrawBuildingType(m_state.DataFilePath, classCode, wardHeader, m_host.reports);
            const std::string condition =
                DrawTableEntry(m_state.DataFilePath, kConditionHeader, 3, 0, m_host.reports);
            CheckBuildingIndex(index);
            m_state.Buildings[index] =
                BuildingRecord{"  ", std::move(type), classText + " " + condition, ""};
        }
        BuildMap();
        DrawMap();
        m_host.controls.restorePointer();
    } catch (const Failure &failure) {
        m_host.controls.restorePointer();
        m_host.reports.showErrorReport(ErrorReport(failure.description()));
    }
}

} // namespace street
