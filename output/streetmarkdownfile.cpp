#include "streetmarkdownfile.h"

#include "numberedmap.h"
#include "pendingfile.h"
#include "savefailure.h"
#include "scaledmap.h"
#include "streetmarkdown.h"

#include <QDir>
#include <QFileInfo>

namespace output {

QString WriteStreetMarkdown(const QString &path, const StreetDocument &document, int mapScale)
{
    const QFileInfo note(path);
    const QString pictureName = note.completeBaseName() + QStringLiteral(".png");
    const QString picturePath = note.dir().filePath(pictureName);
    if (QFileInfo(picturePath).absoluteFilePath() == note.absoluteFilePath())
        throw SaveFailure(street::FailureKind::InvalidArgument, path,
                          QStringLiteral("could not be written"),
                          QStringLiteral("its map picture would take its place"));

    PendingFile picture(picturePath);
    PendingFile text(path);
    picture.write(PngBytes(NumberedMapImage(document.map, document.records, mapScale)));
    text.write(StreetMarkdown(document.wardCaption, document.records, pictureName.toStdString(),
                              document.whoLabels));
    picture.commit();
    text.commit();
    return picturePath;
}

} // namespace output
