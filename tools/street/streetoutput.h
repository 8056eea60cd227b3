#pragma once

#include "streetrun.h"
#include "tooloptions.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The street in `format`: text is the printed report's lines, csv the bytes Save writes, json
// StreetJson. Nothing when the window's Print or Save would fail on this street; that failure
// is then reported in the command's own words.
std::optional<std::string> StreetOutput(StreetRun &run, StreetFormat format,
                                        const std::vector<std::string> &reportsSoFar,
                                        street::ErrorReporter &reports);
// The same bytes handed to `write` in pieces as they are made, so that a street's text never
// stands whole in memory (a short run pays for every fresh page, and a street's JSON is ten);
// false, with nothing written, where StreetOutput gives nothing.
bool WriteStreetOutput(StreetRun &run, StreetFormat format,
                       const std::vector<std::string> &reportsSoFar, street::ErrorReporter &reports,
                       const std::function<void(std::string_view)> &write);

// The street as StreetJson's object on one line, with a line end: one line of JSON Lines.
std::string StreetJsonLine(StreetRun &run, const std::vector<std::string> &reportsSoFar);
