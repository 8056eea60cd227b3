/*
 * Finds the running program's file: through Qt when an application object exists, otherwise
 * through /proc/self/exe.
 */
#include "programlocation.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace platform {

QString ProgramFilePath()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    // canonicalFilePath resolves the link, and gives an empty text when it cannot.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString ProgramFolder()
{
    return QFileInfo(ProgramFilePath()).absolutePath();
}

} // namespace platform
