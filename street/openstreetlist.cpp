#include "basemap.h"
#include "describe.h"
#include "failure.h"
#include "iconclass.h"
#include "locationcell.h"
#include "street.h"
#include "streetlistreader.h"

#include <algorithm>

namespace street {

namespace {

bool BeyondAscii(std::string_view text)
{
    return std::ranges::any_of(text, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

bool HoldsTextBeyondAscii(const StreetList &list)
{
    return BeyondAscii(list.wardCaption) ||
           std::ranges::any_of(list.records, [](const BuildingRecord &record) {
               return BeyondAscii(record.Type) || BeyondAscii(record.Location) ||
                      BeyondAscii(record.Description) || BeyondAscii(record.Notes);
           });
}

void CheckOpenable(const StreetList &list)
{
    if (list.records.size() > static_cast<std::size_t>(kMostBuildings))
        throw Failure(FailureKind::SubscriptOutOfRange,
                      "subscript out of range: the street list holds " +
                          std::to_string(list.records.size()) + " buildings, more than " +
                          std::to_string(kMostBuildings));
    for (const BuildingRecord &record : list.records) {
        if (!record.Location.empty() && record.Location != "  " && !CellOfLocation(record.Location))
            throw Failure(FailureKind::InvalidArgument,
                          "invalid argument: the location " + QuoteForReport(record.Location) +
                              " is no map cell from \"AA\" to \"RI\", nor \"  \" nor \"\"");
    }
}

} // namespace

int Street::OpenStreetList(const StreetList &list)
{
    CheckOpenable(list);
    StreetState state = m_state;
    for (std::size_t index = 0; index < state.Buildings.size(); ++index)
        state.Buildings[index] =
            index < list.records.size() ? list.records[index] : BuildingRecord{};

    CellGrid cells{};
    for (int column = 0; column < kMapColumns; ++column) {
        for (int row = 0; row < kMapRows; ++row)
            cells[column][row] = BaseMapCode(state.MapRows, column, row);
    }
    int offFreeLots = 0;
    for (const BuildingRecord &record : list.records) {
        if (const std::optional<MapCell> cell = CellOfLocation(record.Location)) {
            offFreeLots += BaseMapCode(state.MapRows, cell->column, cell->row) == kFreeLot ? 0 : 1;
            cells[cell->column][cell->row] = IconCodeForType(record.Type);
        }
    }
    state.MapCells = cells;
    state.Kept = {}; // the list's buildings are new ones
    // A list of plain ASCII reads the same in either encoding, so it keeps the data file's.
    if (HoldsTextBeyondAscii(list))
        state.DataEncoding = list.encoding;
    m_state = std::move(state);

    DrawMap();
    m_host.canvas.publishMap();
    return offFreeLots;
}

} // namespace street
