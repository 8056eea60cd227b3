#pragma once

#include "streetpictures.h"
#include "tooloptions.h"

// Whether the run writes a map picture, a PDF, a Markdown note with its picture, a Universal VTT
// map or the files of --foundry: then it needs the picture module.
bool WritesPictures(const ToolOptions &options);

// Runs what the options ask for and gives the exit status: 0 when all went well, 1 when an
// error was reported or found. `pictures` is the picture module when WritesPictures().
int RunTool(const ToolOptions &options, StreetPictures *pictures);
