#include "foundryexport.h"

#include "foundryjournal.h"
#include "foundryscene.h"
#include "pendingfile.h"
#include "scaledmap.h"
#include "street/failure.h"
#include "vttmapimage.h"

#include <QDir>

namespace output {

QString ExportNameProblem(const QString &name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QStringLiteral("..")))
        return QStringLiteral("the name begins the files' names in the folder, so it cannot hold "
                              "\"/\", \"\\\" or \"..\"");
    return {};
}

std::vector<FileBytes> FoundryExportFiles(const FoundryExport &exported,
                                          const StreetDocument &document)
{
    if (const QString problem = ExportNameProblem(exported.name); !problem.isEmpty())
        throw street::Failure(street::FailureKind::InvalidArgument,
                              "invalid argument: " + problem.toStdString());
    const QImage picture =
        VttMapImage(document.map, document.records, exported.gridSize, exported.numbers);
    const QString pictureName = exported.name + QStringLiteral(".png");
    const QDir folder(exported.folder);
    // The picture first, so the scene never shows a picture that is not there.
    return {{folder.filePath(pictureName), PngBytes(picture)},
            {folder.filePath(exported.name + QStringLiteral("-journal.json")),
             FoundryJournalJson(document.wardCaption, document.records)},
            {folder.filePath(exported.name + QStringLiteral("-scene.json")),
             FoundrySceneJson(document.wardCaption, document.records, pictureName.toStdString(),
                              picture.size(), exported.gridSize)}};
}

void WriteFoundryExport(const FoundryExport &exported, const StreetDocument &document)
{
    SaveFilesTogether(FoundryExportFiles(exported, document));
}

} // namespace output
