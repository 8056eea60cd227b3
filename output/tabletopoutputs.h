#pragma once

#include "foundryexport.h"
#include "pendingfile.h"
#include "street/mapcodes.h"
#include "streetdocument.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace output {

// What every tabletop output is made from: the street document, the icon codes of its map, which
// give the walls and doors, and the data file it was drawn from, whose tables the module bundles.
struct TabletopStreet {
    const StreetDocument &document;
    const street::MapCodes &codes;
    std::string dataFile;
};

// One kind of file a street can be exported as for a virtual tabletop.
struct TabletopOutput {
    QString key;   // how a choice of it is remembered; never changes once released
    QString label; // the words of its check box, with its keyboard mnemonic
    QString files; // the files it writes, NAME standing for the export's name
    std::function<std::vector<FileBytes>(const FoundryExport &, const TabletopStreet &)> make;
    bool offeredAtFirst = true; // chosen in the dialog until the user's own choice is kept
};

// Every tabletop output, in the order they are offered and written.
std::span<const TabletopOutput> TabletopOutputs();

// The files of the outputs whose keys are in `chosen`, in the order of TabletopOutputs(), to be
// written together. Throws street::Failure as the outputs' own functions do.
std::vector<FileBytes> TabletopExportFiles(const FoundryExport &exported,
                                           const TabletopStreet &street, const QStringList &chosen);

} // namespace output
