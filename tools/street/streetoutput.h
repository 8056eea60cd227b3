#pragma once

#include "streetrun.h"
#include "tooloptions.h"

#include <functional>
#include <string>
#include <string_view>

// The street in `format`, handed to `write` in pieces as it is made, so that a street's text never
// stands whole in memory (a short run pays for every fresh page, and a street's JSON is ten): text
// is the printed report's lines, csv the bytes Save writes, json WriteStreetJson's indented
// object. False, with nothing written, when the window's Print or Save would fail on this street;
// that failure is then reported in the command's own words.
bool WriteStreetOutput(StreetRun &run, StreetFormat format,
                       const std::vector<std::string> &reportsSoFar, street::ErrorReporter &reports,
                       const std::function<void(std::string_view)> &write);

// The street as WriteStreetJson's object on one line, with a line end: one line of JSON Lines.
void WriteStreetJsonLine(StreetRun &run, const std::vector<std::string> &reportsSoFar,
                         const std::function<void(std::string_view)> &write);
