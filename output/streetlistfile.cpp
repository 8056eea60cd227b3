#include "streetlistfile.h"

#include "savefailure.h"

#include <QSaveFile>

void WriteStreetListFile(const QString &path, const std::string &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw SaveFailure(street::FailureKind::FileCannotBeOpened, path,
                          QStringLiteral("could not be created"), file.errorString());
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    // commit() also reports a failed write, and then drops the new text instead of the old file.
    if (!file.commit())
        throw SaveFailure(street::FailureKind::Platform, path,
                          QStringLiteral("could not be written"), file.errorString());
}
