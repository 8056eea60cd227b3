#pragma once

#include "pendingfile.h"
#include "streetdocument.h"

#include <QString>
#include <vector>

namespace output {

// Where and how the street goes to a virtual tabletop: the folder, the name its files start with,
// the size of a grid cell (one of kVttGridSizes) and whether the buildings' numbers are drawn.
struct FoundryExport {
    QString folder;
    QString name;
    int gridSize = 0;
    bool numbers = false;
};

// Why `name` cannot begin the export's file names, which must stand in the chosen folder: it holds
// "/", "\\" or ".."; empty when it can.
QString ExportNameProblem(const QString &name);

// The files of the export, in the folder: NAME.png, the picture the scene shows (VttMapImage, the
// picture of the Universal VTT map, so the scene's grid lies on the map's cells),
// NAME-journal.json (FoundryJournalJson),
// NAME-scene.json (FoundrySceneJson).
// Throws street::Failure(InvalidArgument) for a grid size that IsVttGridSize refuses or a name
// ExportNameProblem refuses.
std::vector<FileBytes> FoundryExportFiles(const FoundryExport &exported,
                                          const StreetDocument &document);

// Writes FoundryExportFiles, none replaced unless all can be written (SaveFilesTogether).
// Throws street::Failure naming the file, or InvalidArgument for a grid size that IsVttGridSize
// refuses.
void WriteFoundryExport(const FoundryExport &exported, const StreetDocument &document);

} // namespace output
