#include "streetmarkdownfile.h"

#include "numberedmap.h"
#include "pendingfile.h"
#include "savefailure.h"
#include "scaledmap.h"
#include "streetmarkdown.h"

#include <QDir>
#include <QFileInfo>

namespace output {

std::vector<FileBytes> StreetMarkdownFiles(const QString &path, const StreetDocument &document,
                                           int mapScale)
{
    const QFileInfo note(path);
    const QString pictureName = note.completeBaseName() + QStringLiteral(".png");
    const QString picturePath = note.dir().filePath(pictureName);
    if (QFileInfo(picturePath).absoluteFilePath() == note.absoluteFilePath())
        throw SaveFailure(street::FailureKind::InvalidArgument, path,
                          QStringLiteral("could not be written"),
                          QStringLiteral("its map picture would take its place"));
    // The picture goes in first, so the note never links a missing one.
    return {{picturePath, PngBytes(NumberedMapImage(document.map, document.records, mapScale))},
            {path, StreetMarkdown(document.wardCaption, document.records, pictureName.toStdString(),
                                  document.whoLabels)}};
}

QString WriteStreetMarkdown(const QString &path, const StreetDocument &document, int mapScale)
{
    const std::vector<FileBytes> files = StreetMarkdownFiles(path, document, mapScale);
    SaveFilesTogether(files);
    return files.front().path;
}

} // namespace output
