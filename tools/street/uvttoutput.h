#pragma once

#include "output/pendingfile.h"
#include "streetpictures.h"
#include "streetrun.h"
#include "tooloptions.h"

#include <QString>
#include <vector>

// Adds to `files` the street of `run` as the Universal VTT map the window exports, at `file`, the
// options' grid size and with their numbers; a failure is reported as the window reports it.
// Gives whether the file was made.
bool AddUvttFile(const QString &file, const ToolOptions &options, StreetRun &run,
                 StreetPictures &pictures, street::ErrorReporter &reports,
                 std::vector<output::FileBytes> &files);
