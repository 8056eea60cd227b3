#include "streetjson.h"

#include "street/encoding.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString JsonText(std::string_view text)
{
    // Core texts are UTF-8 already; anything else is read as the data file's 8-bit text.
    const std::string utf8 =
        street::IsValidUtf8(text) ? std::string(text) : street::DecodeDataText(text);
    return QString::fromStdString(utf8);
}

QString MapRow(const street::CellGrid &cells, int row)
{
    QString letters;
    for (int column = 0; column < street::kMapColumns; ++column) {
        const int code = cells[column][row];
        letters += code >= 0 && code < street::kIconCount ? QChar(u'A' + code) : QChar(u'?');
    }
    return letters;
}

} // namespace

QJsonObject StreetJsonObject(const StreetJsonInput &street)
{
    QJsonArray buildings;
    int index = 0;
    for (const street::BuildingRecord &building : street.buildings) {
        buildings.append(
            QJsonObject{{QStringLiteral("index"), index++},
                        {QStringLiteral("location"), JsonText(building.Location)},
                        {QStringLiteral("type"), JsonText(building.Type)},
                        {QStringLiteral("description"), JsonText(building.Description)},
                        {QStringLiteral("notes"), JsonText(building.Notes)}});
    }
    QJsonArray map;
    for (int row = 0; row < street::kMapRows; ++row)
        map.append(MapRow(street.cells, row));
    QJsonArray reports;
    for (const std::string &report : street.reports)
        reports.append(JsonText(report));

    return QJsonObject{
        {QStringLiteral("ward"), JsonText(street.wardCaption)},
        {QStringLiteral("wardIndex"), street.wardIndex},
        {QStringLiteral("seed"),
         street.seed ? QJsonValue(static_cast<qint64>(*street.seed)) : QJsonValue()},
        {QStringLiteral("buildings"), buildings},
        {QStringLiteral("map"), map},
        {QStringLiteral("reports"), reports},
    };
}

std::string StreetJson(const StreetJsonInput &street)
{
    return QJsonDocument(StreetJsonObject(street)).toJson(QJsonDocument::Indented).toStdString();
}
