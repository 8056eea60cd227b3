#pragma once

#include "pendingfile.h"
#include "street/mapcodes.h"
#include "streetdocument.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace output {

// Where and how the street goes to a virtual tabletop: the folder, the name its files start with,
// the size of a grid cell (one of kVttGridSizes), whether the buildings' numbers are drawn, where
// the tabletop finds the picture (empty: DefaultFoundryPicturePath of the name) and the street's
// number, which with the name makes the documents' ids.
struct FoundryExport {
    QString folder;
    QString name;
    int gridSize = 0;
    bool numbers = false;
    QString picturePath = {};
    std::uint32_t streetNumber = 0;
};

// Where the tabletop finds the picture of an export named `name` unless told otherwise:
// "orvane/NAME.png", a folder of its data folder.
QString DefaultFoundryPicturePath(const QString &name);

// Throws street::Failure(InvalidArgument) for a name ExportNameProblem refuses.
void CheckFoundryExport(const FoundryExport &exported);

// Why `name` cannot begin the export's file names, which must stand in the chosen folder: it holds
// "/", "\\" or ".."; empty when it can.
QString ExportNameProblem(const QString &name);

// The files of the export, in the folder: NAME.png, the picture the scene shows (VttMapImage, the
// picture of the Universal VTT map, so the scene's grid lies on the map's cells),
// NAME-journal.json (FoundryJournalJson),
// NAME-scene.json (FoundrySceneJson, with the walls and doors WallsOfBuildings gives for the map's
// `codes`, as the Universal VTT map has them).
// Throws street::Failure(InvalidArgument) for a grid size that IsVttGridSize refuses, or as
// CheckFoundryExport does.
std::vector<FileBytes> FoundryExportFiles(const FoundryExport &exported,
                                          const StreetDocument &document,
                                          const street::MapCodes &codes);

// Writes FoundryExportFiles, none replaced unless all can be written (SaveFilesTogether).
// Throws street::Failure naming the file, or as FoundryExportFiles does.
void WriteFoundryExport(const FoundryExport &exported, const StreetDocument &document,
                        const street::MapCodes &codes);

} // namespace output
