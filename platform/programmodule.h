#pragma once

#include <string>
#include <variant>

// Loads `fileName` from the folder modules/ beside the running program's file (never from a
// search path, so no other library of that name is picked up) and looks up its entry point
// `entryName`. The module stays loaded to the end of the run. Gives the entry point, or why the
// module could not be loaded.
std::variant<void *, std::string> LoadProgramModule(const char *fileName, const char *entryName);
