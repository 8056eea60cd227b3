/*
 * Starts a program from a full path after checking it, detached from this process. On X11 it then
 * asks for the program's window to be activated.
 */
#include "programlauncher.h"

#include "windowactivation.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <chrono>
#include <unistd.h>

namespace platform {

namespace {

QString CannotStart(const QString &path, const QString &reason)
{
    return QStringLiteral("\"%1\" cannot be started: %2.").arg(path, reason);
}

// Why `path` names no program that can be started, or an empty text when it does. A name
// without a folder is refused rather than searched for along PATH.
QString LaunchProblem(const QString &path)
{
    // The checks run in this order, so a relative path that does not exist is reported as not a
    // full path.
    if (path.isEmpty())
        return QStringLiteral("no path was given");
    const QFileInfo file(path);
    if (file.isRelative())
        return QStringLiteral("the path is not a full path");
    if (!file.exists())
        return QStringLiteral("the file does not exist");
    if (file.isDir())
        return QStringLiteral("it is a folder");
    // access tests execute permission for the real user, on the path in the file system's
    // encoding.
    if (::access(QFile::encodeName(path).constData(), X_OK) != 0)
        return QStringLiteral("the file is not executable");
    return {};
}

bool CanActivateWindows()
{
    // Requires the xcb platform and a nonempty DISPLAY; on any other platform, the window is left
    // as the desktop places it.
    return QGuiApplication::platformName() == QLatin1String("xcb") &&
           !qEnvironmentVariableIsEmpty("DISPLAY");
}

} // namespace

LaunchResult QtProgramLauncher::start(const QString &path)
{
    if (const QString problem = LaunchProblem(path); !problem.isEmpty())
        return {false, 0, CannotStart(path, problem)};

    QProcess process;
    process.setProgram(path);
    // The program's own folder becomes its working folder, and no arguments are passed.
    process.setWorkingDirectory(QFileInfo(path).absolutePath());
    qint64 pid = 0;
    // startDetached fills `pid` with the started process's id, which is used for the window search
    // below.
    if (!process.startDetached(&pid))
        return {false, 0,
                CannotStart(path, QStringLiteral("the system could not start it (%1)")
                                      .arg(process.errorString()))};

    if (CanActivateWindows())
        ActivateWindowOfProcess(pid, std::chrono::seconds(3));
    return {true, pid, {}};
}

} // namespace platform
