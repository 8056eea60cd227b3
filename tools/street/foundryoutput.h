#pragma once

#include "tooloptions.h"

// The name the tool's files for a virtual tabletop start with: street.png and so on.
inline const QString kFoundryName = QStringLiteral("street");

// Writes every table of the data file that can be worked out as a roll table file in the
// options' folder, and tells on standard error of each that cannot. Gives the exit status: 0 when
// every table was written.
int RunFoundryTables(const ToolOptions &options);
