#pragma once

#include "streetrun.h"
#include "tooloptions.h"

#include <optional>
#include <string>

// The street in `format`: text is the printed report's lines, csv the bytes Save writes, json
// StreetJson. Nothing when the window's Print or Save would fail on this street; that failure
// is then reported in the command's own words.
std::optional<std::string> StreetOutput(StreetRun &run, StreetFormat format,
                                        const std::vector<std::string> &reportsSoFar,
                                        street::ErrorReporter &reports);

// The street as StreetJson's object on one line, with a line end: one line of JSON Lines.
std::string StreetJsonLine(StreetRun &run, const std::vector<std::string> &reportsSoFar);
