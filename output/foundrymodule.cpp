#include "foundrymodule.h"

#include "foundryadventure.h"
#include "foundryjournal.h"
#include "foundryjson.h"
#include "foundryrolltables.h"
#include "foundryscene.h"
#include "leveldbfiles.h"
#include "scaledmap.h"
#include "street/vttwalls.h"
#include "vttmapimage.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

// A module as the tabletop reads it from Data/modules/<id>/: its manifest module.json names the
// module, the versions it works with and its compendium packs; a pack of adventures is a LevelDB
// folder whose entries are "!adventures!<id>" and the adventure as compact JSON, the documents it
// bundles held whole inside it.

namespace output {

namespace {

constexpr auto kPackName = "street";
constexpr auto kPictureFile = "map.png";
constexpr auto kModuleVersion = "1.0.0";

QJsonObject Manifest(const QString &id, const QString &title)
{
    const QJsonObject pack{
        {QStringLiteral("name"), QLatin1String(kPackName)},
        {QStringLiteral("label"), title},
        {QStringLiteral("path"), QStringLiteral("packs/") + QLatin1String(kPackName)},
        {QStringLiteral("type"), QStringLiteral("Adventure")},
        {QStringLiteral("ownership"),
         QJsonObject{{QStringLiteral("PLAYER"), QStringLiteral("OBSERVER")},
                     {QStringLiteral("ASSISTANT"), QStringLiteral("OWNER")}}},
    };
    return {{QStringLiteral("id"), id},
            {QStringLiteral("title"), title},
            {QStringLiteral("description"),
             QStringLiteral("A street made by Orvane: its scene, journal and roll tables.")},
            {QStringLiteral("version"), QLatin1String(kModuleVersion)},
            {QStringLiteral("compatibility"),
             QJsonObject{{QStringLiteral("minimum"), QStringLiteral("12")},
                         {QStringLiteral("verified"), QStringLiteral("13")}}},
            {QStringLiteral("packs"), QJsonArray{pack}}};
}

std::string CompactJson(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

QString FoundryModuleId(const QString &name)
{
    QString id = QStringLiteral("orvane");
    bool apart = true;
    for (const QChar c : name.toLower()) {
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
            (c >= QLatin1Char('0') && c <= QLatin1Char('9'))) {
            if (apart)
                id.append(QLatin1Char('-'));
            id.append(c);
            apart = false;
        } else
            apart = true;
    }
    return id;
}

std::vector<FileBytes> FoundryModuleFiles(const FoundryExport &exported,
                                          const StreetDocument &document,
                                          const street::MapCodes &codes,
                                          const std::vector<street::check::SectionOdds> &tables)
{
    CheckFoundryExport(exported);
    const QImage picture =
        VttMapImage(document.map, document.records, exported.gridSize, exported.numbers);
    const QString id = FoundryModuleId(exported.name);
    const QString picturePath =
        QStringLiteral("modules/%1/%2").arg(id, QLatin1String(kPictureFile));
    const FoundryIds ids(exported.name, exported.streetNumber);
    const AdventureDocuments bundled{
        FoundrySceneDocument(ids, document.wardCaption, document.records,
                             street::WallsOfBuildings(codes, document.records),
                             {picturePath, picture.size(), exported.gridSize}),
        FoundryJournalEntry(ids, document.wardCaption, document.records),
        FoundryRollTables(ids, tables)};
    const std::string key = "!adventures!" + ids.adventure().toStdString();

    const QDir folder(QDir(exported.folder).filePath(id));
    const QDir pack(folder.filePath(QStringLiteral("packs/") + QLatin1String(kPackName)));
    // The picture first, so the scene never shows a picture that is not there.
    std::vector<FileBytes> files{{folder.filePath(QLatin1String(kPictureFile)), PngBytes(picture)}};
    for (DatabaseFile &file : LevelDbFiles(
             {{key, CompactJson(FoundryAdventure(ids, exported.name, picturePath, bundled))}}))
        files.push_back({pack.filePath(file.name), std::move(file.bytes)});
    // The manifest last: the tabletop lists the module only once everything it names is there.
    files.push_back(
        {folder.filePath(QStringLiteral("module.json")), JsonBytes(Manifest(id, exported.name))});
    return files;
}

void WriteFoundryModule(const FoundryExport &exported, const StreetDocument &document,
                        const street::MapCodes &codes,
                        const std::vector<street::check::SectionOdds> &tables)
{
    const std::vector<FileBytes> files = FoundryModuleFiles(exported, document, codes, tables);
    MakeFoldersOf(files);
    SaveFilesTogether(files);
}

} // namespace output
