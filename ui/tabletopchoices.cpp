/*
 * Reads and writes the export dialog's last choices as one JSON object in the state folder's
 * tabletop-export.json. Reading keeps only what it can vouch for. A file that will not open, or
 * does not hold a JSON object, gives nothing. A grid size outside the known list falls back to the
 * default, and output keys not among TabletopOutputs() are skipped. Writing makes the folder
 * first, then hands the whole serialised text to one atomic replace, writing the same six fields
 * that reading takes back.
 */
#include "tabletopchoices.h"

#include "output/tabletopoutputs.h"
#include "output/vttgrid.h"
#include "platform/atomicfile.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <system_error>

namespace ui {

namespace {

std::filesystem::path ChoicesFile(const std::filesystem::path &stateFolder)
{
    return stateFolder / "tabletop-export.json";
}

bool IsKnownOutput(const QString &key)
{
    // A linear search of the known outputs, so a key the program no longer lists reads as unknown.
    for (const output::TabletopOutput &known : output::TabletopOutputs())
        if (known.key == key)
            return true;
    return false;
}

} // namespace

std::optional<TabletopChoices> ReadTabletopChoices(const std::filesystem::path &stateFolder)
{
    QFile file(ChoicesFile(stateFolder));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    if (!document.isObject())
        return std::nullopt;
    const QJsonObject kept = document.object();
    TabletopChoices choices;
    choices.exported.folder = kept.value(QStringLiteral("folder")).toString();
    choices.exported.name = kept.value(QStringLiteral("name")).toString();
    // A missing or non-number gridSize gives toInt's 0, and any size IsVttGridSize refuses becomes
    // kDefaultVttGridSize.
    const int gridSize = kept.value(QStringLiteral("gridSize")).toInt();
    choices.exported.gridSize =
        output::IsVttGridSize(gridSize) ? gridSize : output::kDefaultVttGridSize;
    choices.exported.numbers = kept.value(QStringLiteral("numbers")).toBool();
    choices.exported.picturePath = kept.value(QStringLiteral("picturePath")).toString();
    // A missing outputs entry reads as an empty array, leaving the list empty. Each entry is
    // tested as a string, so anything else is kept only if its string form names a known output.
    for (const QJsonValue &key : kept.value(QStringLiteral("outputs")).toArray())
        if (IsKnownOutput(key.toString()))
            choices.outputs << key.toString();
    return choices;
}

bool KeepTabletopChoices(const std::filesystem::path &stateFolder, const TabletopChoices &choices)
{
    std::error_code error;
    std::filesystem::create_directories(stateFolder, error);
    const QJsonObject kept{
        {QStringLiteral("folder"), choices.exported.folder},
        {QStringLiteral("name"), choices.exported.name},
        {QStringLiteral("gridSize"), choices.exported.gridSize},
        {QStringLiteral("numbers"), choices.exported.numbers},
        {QStringLiteral("picturePath"), choices.exported.picturePath},
        {QStringLiteral("outputs"), QJsonArray::fromStringList(choices.outputs)}};
    // A folder that could not be made gives false before any write, because && skips the replace
    // when error is set.
    return !error && platform::ReplaceFileAtomically(ChoicesFile(stateFolder),
                                                     QJsonDocument(kept).toJson().toStdString());
}

} // namespace ui
