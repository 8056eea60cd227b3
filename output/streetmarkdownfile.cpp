#include "streetmarkdownfile.h"

#include "numberedmap.h"
#include "savefailure.h"
#include "streetmarkdown.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

void Open(QSaveFile &file)
{
    if (!file.open(QIODevice::WriteOnly))
        throw SaveFailure(street::FailureKind::FileCannotBeOpened, file.fileName(),
                          QStringLiteral("could not be created"), file.errorString());
}

void Commit(QSaveFile &file)
{
    // commit() also reports a failed write, and then drops the new bytes instead of the old file.
    if (!file.commit())
        throw SaveFailure(street::FailureKind::Platform, file.fileName(),
                          QStringLiteral("could not be written"), file.errorString());
}

} // namespace

QString WriteStreetMarkdown(const QString &path, const StreetDocument &document, int mapScale)
{
    const QFileInfo note(path);
    const QString pictureName = note.completeBaseName() + QStringLiteral(".png");
    const QString picturePath = note.dir().filePath(pictureName);
    if (QFileInfo(picturePath).absoluteFilePath() == note.absoluteFilePath())
        throw SaveFailure(street::FailureKind::InvalidArgument, path,
                          QStringLiteral("could not be written"),
                          QStringLiteral("its map picture would take its place"));

    QSaveFile picture(picturePath);
    QSaveFile text(path);
    Open(picture);
    Open(text);
    if (!NumberedMapImage(document.map, document.records, mapScale).save(&picture, "PNG"))
        throw SaveFailure(street::FailureKind::Platform, picturePath,
                          QStringLiteral("could not be written"), picture.errorString());
    const std::string markdown =
        StreetMarkdown(document.wardCaption, document.records, pictureName.toStdString());
    text.write(markdown.data(), static_cast<qint64>(markdown.size()));
    Commit(picture);
    Commit(text);
    return picturePath;
}
