#pragma once

#include <QString>

namespace platform {

struct LaunchResult {
    bool started = false;
    qint64 pid = 0;
    QString error; // a sentence naming the path and the reason, when not started
};

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Starts the program at `path` detached, with its own window, then brings that window to the
    // front where the desktop allows it.
    virtual LaunchResult start(const QString &path) = 0;
};

// Starts only a full path to an executable file, with no arguments, in the program's own folder.
// On X11 it then waits up to three seconds for the program's window (keeping this program's
// windows painted, holding back user input) and asks the window manager to activate it.
class QtProgramLauncher : public ProgramLauncher {
public:
    LaunchResult start(const QString &path) override;
};

} // namespace platform
