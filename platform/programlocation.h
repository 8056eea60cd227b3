#pragma once

#include <QString>

namespace platform {

// The running program file's real absolute path (e.g. /usr/bin/orvane), and its folder.
QString ProgramFilePath();
QString ProgramFolder();

} // namespace platform
