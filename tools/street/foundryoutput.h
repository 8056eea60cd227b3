#pragma once

#include "streetpictures.h"
#include "streetrun.h"
#include "tooloptions.h"

#include <QString>

// Writes the street of `run` to the folder `folder` as the journal, scene and picture the window
// exports, named street-journal.json, street-scene.json and street.png, at the options' grid size
// and with their numbers; a failure is reported as the window reports it. Gives whether the files
// were written.
bool WriteFoundryFiles(const QString &folder, const ToolOptions &options, StreetRun &run,
                       StreetPictures &pictures, street::ErrorReporter &reports);

// Writes the street of `run` as the module for a virtual tabletop the window exports, in the
// folder `folder` (made when missing) as orvane-street/, at the options' grid size and with their
// numbers, bundling every table of the options' data file that can be worked out; a failure is
// reported as the window reports it. Gives whether the files were written.
bool WriteFoundryModuleFiles(const QString &folder, const ToolOptions &options, StreetRun &run,
                             StreetPictures &pictures, street::ErrorReporter &reports);

// Writes every table of the data file that can be worked out as a roll table file in the
// options' folder, and tells on standard error of each that cannot. Gives the exit status: 0 when
// every table was written.
int RunFoundryTables(const ToolOptions &options);
