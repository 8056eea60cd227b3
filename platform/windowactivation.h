#pragma once

#include <QtGlobal>
#include <chrono>

namespace platform {

// Brings the top-level window of process `pid` to the front of the X11 desktop: waits up to
// `timeout` for the window to appear (polling every 50 ms, handling this program's events but not
// its user input), then asks the window manager to activate it as a pager would, so that focus
// stealing prevention lets it through; without a window manager it raises and focuses the window
// itself. False when there is no X display or no such window appeared in time.
bool ActivateWindowOfProcess(qint64 pid, std::chrono::milliseconds timeout);

} // namespace platform
