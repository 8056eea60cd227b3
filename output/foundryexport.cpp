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

QString DefaultFoundryPicturePath(const QString &name)
{
    return QStringLiteral("orvane/") + name + QStringLiteral(".png");
}

void CheckFoundryExport(const FoundryExport &exported)
{
    if (const QString problem = ExportNameProblem(exported.name); !problem.isEmpty())
        throw street::Failure(street::FailureKind::InvalidArgument,
                              "invalid argument: " + problem.toStdString());
}

std::vector<FileBytes> FoundryExportFiles(const FoundryExport &exported,
                                          const StreetDocument &document,
                                          const street::MapCodes &codes)
{
    CheckFoundryExport(exported);
    const QImage picture =
        VttMapImage(document.map, document.records, exported.gridSize, exported.numbers);
    const FoundryIds ids(exported.name, exported.streetNumber);
    const ScenePicture scene{exported.picturePath.isEmpty()
                                 ? DefaultFoundryPicturePath(exported.name)
                                 : exported.picturePath,
                             picture.size(), exported.gridSize};
    const QDir folder(exported.folder);
    // The picture first, so the scene never shows a picture that is not there.
    return {{folder.filePath(exported.name + QStringLiteral(".png")), PngBytes(picture)},
            {folder.filePath(exported.name + QStringLiteral("-journal.json")),
             FoundryJournalJson(ids, document.wardCaption, document.records)},
            {folder.filePath(exported.name + QStringLiteral("-scene.json")),
             FoundrySceneJson(ids, document.wardCaption, document.records,
                              street::WallsOfBuildings(codes, document.records), scene)}};
}

void WriteFoundryExport(const FoundryExport &exported, const StreetDocument &document,
                        const street::MapCodes &codes)
{
    SaveFilesTogether(FoundryExportFiles(exported, document, codes));
}

} // namespace output
