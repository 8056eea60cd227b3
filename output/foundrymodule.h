#pragma once

#include "check/tableodds.h"
#include "foundryexport.h"
#include "pendingfile.h"
#include "street/mapcodes.h"
#include "streetdocument.h"

#include <QString>
#include <vector>

namespace output {

// The id of the module of an export named `name`: "orvane-" and the name in lower case, each run
// of anything but ASCII letters and digits one "-": "Docks Ward 2" gives "orvane-docks-ward-2".
QString FoundryModuleId(const QString &name);

// Every file of the module folder EXPORT/<id>/ (the export's folder and FoundryModuleId of its
// name), which the tabletop reads from its modules folder:
//   module.json      the module's manifest, its one compendium pack holding adventures;
//   map.png          the picture the scene shows, at modules/<id>/map.png;
//   packs/street/    the pack, a LevelDB database holding one adventure under
//                    "!adventures!<id>": the scene (FoundrySceneDocument, with the walls and doors
//                    WallsOfBuildings gives for `codes`), the journal (FoundryJournalEntry) and the
//                    roll tables of `tables` that were worked out.
// The export's picture path is not read: the module's picture has its own place.
// Throws as FoundryExportFiles does, or street::Failure(Platform) when the pack cannot be made.
std::vector<FileBytes> FoundryModuleFiles(const FoundryExport &exported,
                                          const StreetDocument &document,
                                          const street::MapCodes &codes,
                                          const std::vector<street::check::SectionOdds> &tables);

// Makes the folders of the module and writes FoundryModuleFiles, none replaced unless all can be
// written (SaveFilesTogether). Throws street::Failure naming the file, or as FoundryModuleFiles.
void WriteFoundryModule(const FoundryExport &exported, const StreetDocument &document,
                        const street::MapCodes &codes,
                        const std::vector<street::check::SectionOdds> &tables);

} // namespace output
