#pragma once

#include <QString>

namespace platform {

// The running program file's real absolute path, links resolved (e.g. /usr/lib/orvane/orvane when
// started as /usr/bin/orvane), and its folder.
QString ProgramFilePath();
QString ProgramFolder();

} // namespace platform
