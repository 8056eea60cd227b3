#pragma once

#include <QString>
#include <QStringList>

// The companion stand-in "orvane-fake-companion" for tests that start a real program. Each run
// appends one line to the file named by ORVANE_FAKE_COMPANION_LOG: its PID, its working folder
// and its arguments, separated by tabs. With ORVANE_FAKE_COMPANION_WINDOW=1 it shows a window
// titled "Fake Companion" and stays up until killed; otherwise it exits at once.
namespace platform {

// The full path of the built orvane-fake-companion program.
QString FakeCompanionPath();

struct FakeCompanionRun {
    qint64 pid = 0;
    QString workingFolder;
    QStringList arguments;
};

// The runs recorded in `logFile` so far, oldest first.
QList<FakeCompanionRun> FakeCompanionRuns(const QString &logFile);

} // namespace platform
