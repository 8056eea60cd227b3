#pragma once

#include "streetpictures.h"
#include "streetrun.h"
#include "tooloptions.h"

#include <QString>

// Writes the street of `run` to `file` as the Universal VTT map the window exports, at the
// options' grid size and with their numbers; a failure is reported as the window reports it.
// Gives whether the file was written.
bool WriteUvttFile(const QString &file, const ToolOptions &options, StreetRun &run,
                   StreetPictures &pictures, street::ErrorReporter &reports);
