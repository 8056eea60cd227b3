#pragma once

#include "output/pendingfile.h"
#include "streetpictures.h"
#include "streetrun.h"
#include "tooloptions.h"

#include <QString>
#include <vector>

// Adds to `files` the street of `run` as the journal, scene and picture the window exports, in
// `folder`, named street-journal.json, street-scene.json and street.png, at the options' grid size
// and with their numbers; a failure is reported as the window reports it. Gives whether the files
// were made.
bool AddFoundryFiles(const QString &folder, const ToolOptions &options, StreetRun &run,
                     StreetPictures &pictures, street::ErrorReporter &reports,
                     std::vector<output::FileBytes> &files);

// Adds to `files` the street of `run` as the module for a virtual tabletop the window exports, in
// `folder` as orvane-street/, at the options' grid size and with their numbers, bundling every
// table of the options' data file that can be worked out; a failure is reported as the window
// reports it. Gives whether the files were made.
bool AddFoundryModuleFiles(const QString &folder, const ToolOptions &options, StreetRun &run,
                           StreetPictures &pictures, street::ErrorReporter &reports,
                           std::vector<output::FileBytes> &files);

// Writes every table of the data file that can be worked out as a roll table file in the
// options' folder, and tells on standard error of each that cannot. Gives the exit status: 0 when
// every table was written.
int RunFoundryTables(const ToolOptions &options);
