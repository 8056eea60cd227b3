#include "tabletopoutputs.h"

#include "check/tableodds.h"
#include "foundrymodule.h"
#include "uvttmap.h"

#include <QDir>
#include <array>

namespace output {

namespace {

std::vector<FileBytes> UvttFiles(const FoundryExport &exported, const TabletopStreet &street)
{
    CheckFoundryExport(exported);
    return {{QDir(exported.folder).filePath(exported.name + QStringLiteral(".uvtt")),
             UvttBytes(street.document.map, street.codes, street.document.records,
                       {exported.gridSize, exported.numbers})}};
}

std::vector<FileBytes> FoundryFiles(const FoundryExport &exported, const TabletopStreet &street)
{
    return FoundryExportFiles(exported, street.document, street.codes);
}

std::vector<FileBytes> ModuleFiles(const FoundryExport &exported, const TabletopStreet &street)
{
    return FoundryModuleFiles(exported, street.document, street.codes,
                              street::check::OddsOfTables(street.dataFile));
}

} // namespace

std::span<const TabletopOutput> TabletopOutputs()
{
    static const std::array<TabletopOutput, 3> outputs{
        TabletopOutput{QStringLiteral("uvtt"), QStringLiteral("&Universal VTT map"),
                       QStringLiteral("NAME.uvtt"), UvttFiles},
        TabletopOutput{QStringLiteral("foundry"), QStringLiteral("F&oundry files"),
                       QStringLiteral("NAME.png, NAME-journal.json, NAME-scene.json"),
                       FoundryFiles},
        TabletopOutput{QStringLiteral("module"), QStringLiteral("Foundry &module"),
                       QStringLiteral("orvane-NAME/, a folder for Foundry's Data/modules"),
                       ModuleFiles, false}};
    return outputs;
}

std::vector<FileBytes> TabletopExportFiles(const FoundryExport &exported,
                                           const TabletopStreet &street, const QStringList &chosen)
{
    std::vector<FileBytes> files;
    for (const TabletopOutput &output : TabletopOutputs()) {
        if (!chosen.contains(output.key))
            continue;
        for (FileBytes &file : output.make(exported, street))
            files.push_back(std::move(file));
    }
    return files;
}

} // namespace output
