#pragma once

#include "tooloptions.h"

// Runs what the options ask for and gives the exit status: 0 when all went well, 1 when an
// error was reported or found.
int RunTool(const ToolOptions &options);
