#include "foundryexport.h"

#include "foundryjournal.h"
#include "foundryscene.h"
#include "gridsize.h"
#include "numberedmap.h"
#include "pendingfile.h"
#include "scaledmap.h"

#include <QDir>

namespace output {

namespace {

constexpr int kDotsPerMeter = 3780; // 96 dots an inch

} // namespace

QImage FoundryMapImage(const StreetDocument &document, int gridSize, bool numbers)
{
    const int factor = MapFactorOfGridSize(gridSize);
    QImage picture = numbers ? NumberedMapImage(document.map, document.records, factor)
                             : NearestScaled(document.map, factor);
    // A new picture takes the resolution of the screen it is made for, which the PNG records; a
    // fixed one gives the same bytes from the window and the tool.
    picture.setDotsPerMeterX(kDotsPerMeter);
    picture.setDotsPerMeterY(kDotsPerMeter);
    return picture;
}

std::vector<FileBytes> FoundryExportFiles(const FoundryExport &exported,
                                          const StreetDocument &document)
{
    const QImage picture = FoundryMapImage(document, exported.gridSize, exported.numbers);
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
