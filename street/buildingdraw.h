#pragma once

#include "failure.h"
#include "host.h"
#include "locationcell.h"
#include "model.h"
#include "random.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace street {

// One building as Generate draws it from ward `ward`: class, class text, type and condition, in
// that order, their dice drawn from `random`. Unplaced ("  ") and without notes. Throws Failure.
BuildingRecord DrawBuilding(const std::string &dataFilePath, std::int16_t ward,
                            ErrorReporter &reports, RandomGenerator &random = Random());

// Goods for shops and warehouses, contents for warehouses, a deity for temples, drawn in that
// order from `random`; a building that already has notes keeps them. Throws Failure.
void DrawBuildingNotes(BuildingRecord &building, const std::string &dataFilePath,
                       ErrorReporter &reports, RandomGenerator &random = Random());

// "no free lot left on the map for building N (type)", building `index` from 0.
Failure NoFreeLotFailure(int index, std::string_view type);

// How many cells of `lots` hold a free lot.
int CountFreeLots(const CellGrid &lots);

// Draws a column, then a row, from `random` until the cell of `lots` holds a free lot. Column 18
// and row 9 can be drawn and always hold 0, so such a draw is always drawn again. The caller makes
// sure a free lot exists (CountFreeLots).
MapCell DrawFreeLot(const CellGrid &lots, RandomGenerator &random);

} // namespace street
