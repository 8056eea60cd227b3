#pragma once

#include "model.h"

#include <span>
#include <string>
#include <string_view>

namespace street {

// One detail as every report and the street list show it: "Label: text".
std::string DetailLineText(const BuildingDetail &detail);

// A detail's text as one line: each run of line breaks (CR, LF) becomes one blank, so that a text
// written by hand reads back from a street list as the one detail it was.
std::string OneLineDetailText(std::string_view text);

// The details as "Label: text" lines joined by LF, as a street list's fifth field holds them.
std::string JoinedDetailLines(std::span<const BuildingDetail> details);

// The details of such lines, each split at its first ": "; a line without one is a detail with
// no label, so that the lines are written back as they were. Empty lines are no details.
DetailList DetailsOfLines(std::string_view lines);

// Whether any of the records has details: a street list then gives every record a fifth field.
bool AnyDetails(std::span<const BuildingRecord> records);

} // namespace street
