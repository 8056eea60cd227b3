#pragma once

#include "host.h"
#include "model.h"

#include <cstdint>
#include <string>

namespace street {

// One building as Generate draws it from ward `ward`: class, class text, type and condition, in
// that order. Unplaced ("  ") and without notes. Throws Failure.
BuildingRecord DrawBuilding(const std::string &dataFilePath, std::int16_t ward,
                            ErrorReporter &reports);

// Goods for shops and warehouses, contents for warehouses, a deity for temples, drawn in that
// order; a building that already has notes keeps them. Throws Failure.
void DrawBuildingNotes(BuildingRecord &building, const std::string &dataFilePath,
                       ErrorReporter &reports);

} // namespace street
