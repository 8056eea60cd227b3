#pragma once

#include "tableodds.h"

#include <cstdint>
#include <string>
#include <vector>

namespace street::check {

// One outcome of a table drawn with one die of `total` faces: its text and how many faces give it.
struct WeightedResult {
    std::string text;
    std::int64_t weight = 0;
};

// A table's chances as whole weights for a tabletop that rolls one die: `total` faces, each
// result's share of them its chance to within 0.001 percentage points.
struct WeightedTable {
    std::int64_t total = 0;
    std::vector<WeightedResult> results;
};

inline const std::string kBlankRowResult = "(blank row)";
inline const std::string kNoRowResult = "(no row)";
inline const std::string kOverflowResult = "(overflow)";

// The rows of a section that could be worked out (no error), in order, each with its texts joined
// by " | ", then kBlankRowResult, kNoRowResult and kOverflowResult for the rolls that find a blank
// row, none or overflow; outcomes of no weight are left out. The weights total `total`.
WeightedTable WeightsOf(const SectionOdds &section);

} // namespace street::check
