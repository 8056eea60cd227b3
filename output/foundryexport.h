#pragma once

#include "pendingfile.h"
#include "streetdocument.h"

#include <QImage>
#include <QString>
#include <string>
#include <vector>

namespace output {

// Where and how the street goes to a virtual tabletop: the folder, the name its files start with,
// the size of a grid cell (one of kGridSizes) and whether the buildings' numbers are drawn.
struct FoundryExport {
    QString folder;
    QString name;
    int gridSize = 0;
    bool numbers = false;
};

// The map picture for the tabletop: enlarged to the grid size, numbered when asked
// (NumberedMapImage), else plainly (NearestScaled), at 96 dots an inch whatever the screen. Throws
// street::Failure(InvalidArgument) for a grid size outside kGridSizes.
QImage FoundryMapImage(const StreetDocument &document, int gridSize, bool numbers);

// The files of the export, in the folder: NAME.png, the picture the scene shows,
// NAME-journal.json (FoundryJournalJson),
// NAME-scene.json (FoundrySceneJson).
std::vector<FileBytes> FoundryExportFiles(const FoundryExport &exported,
                                          const StreetDocument &document);

// Writes FoundryExportFiles, none replaced unless all can be written (SaveFilesTogether).
// Throws street::Failure naming the file, or InvalidArgument for a grid size outside kGridSizes.
void WriteFoundryExport(const FoundryExport &exported, const StreetDocument &document);

} // namespace output
