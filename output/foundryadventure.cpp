#include "foundryadventure.h"

#include <QJsonArray>

namespace output {

QJsonObject FoundryAdventure(const FoundryIds &ids, const QString &name, const QString &picturePath,
                             const AdventureDocuments &documents)
{
    QJsonArray tables;
    for (const QJsonObject &table : documents.tables)
        tables.append(table);
    return {{QStringLiteral("_id"), ids.adventure()},
            {QStringLiteral("name"), name},
            {QStringLiteral("img"), picturePath},
            {QStringLiteral("caption"), QString()},
            {QStringLiteral("description"), QString()},
            {QStringLiteral("actors"), QJsonArray()},
            {QStringLiteral("combats"), QJsonArray()},
            {QStringLiteral("items"), QJsonArray()},
            {QStringLiteral("journal"), QJsonArray{documents.journal}},
            {QStringLiteral("scenes"), QJsonArray{documents.scene}},
            {QStringLiteral("tables"), tables},
            {QStringLiteral("macros"), QJsonArray()},
            {QStringLiteral("cards"), QJsonArray()},
            {QStringLiteral("playlists"), QJsonArray()},
            {QStringLiteral("folders"), QJsonArray()},
            {QStringLiteral("folder"), QJsonValue::Null},
            {QStringLiteral("sort"), 0},
            {QStringLiteral("flags"), QJsonObject()},
            {QStringLiteral("_stats"), FoundryStats()}};
}

} // namespace output
