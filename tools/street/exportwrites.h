#pragma once

#include "streetpictures.h"
#include "streetrun.h"

#include <optional>
#include <string>

// An output of the window's exports made; a failure is reported in Save's words, as the window
// reports it.
bool Made(const std::optional<std::string> &failure, street::ErrorReporter &reports);

// The street as the window's exports show it; reported and empty when the count box is refused.
std::optional<StreetPaper> PaperOf(StreetRun &run, street::ErrorReporter &reports);
