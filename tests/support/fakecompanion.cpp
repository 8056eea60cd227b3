#include "fakecompanion.h"

#include <QFile>

namespace platform {

QString FakeCompanionPath()
{
    return QStringLiteral(ORVANE_FAKE_COMPANION);
}

QList<FakeCompanionRun> FakeCompanionRuns(const QString &logFile)
{
    QList<FakeCompanionRun> runs;
    QFile file(logFile);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return runs;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        if (line.endsWith(u'\n'))
            line.chop(1);
        const QStringList fields = line.split(u'\t');
        if (fields.size() >= 2)
            runs.append({fields[0].toLongLong(), fields[1], fields.mid(2)});
    }
    return runs;
}

} // namespace platform
