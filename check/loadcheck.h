#pragma once

#include "checkcontext.h"

#include <vector>

namespace street::check {

// How far the load of ward names and map got, for the checks that follow.
struct LoadOutcome {
    int wardNamesLine = 0;      // 0 when there is no "[WardNames]"
    int countLine = 0;          // the count line of the names, 0 when not reached
    std::vector<int> nameLines; // the line of each ward name read
    int cityMapLine = 0;        // the "[City Map]" the load reads, 0 when not reached
};

// Reads "[WardNames]" and "[City Map]" as the window's load does and notes every problem:
// missing or misplaced sections, more than six names, bad map rows and too few free lots.
LoadOutcome CheckWardNamesAndMap(CheckContext &context);

} // namespace street::check
