#include "foundryrolltables.h"

#include "check/rolltableweights.h"
#include "foundryjson.h"
#include "htmltext.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

// A roll table with every field of the tabletop's schema written as it stores them:
//   {"_id": ..., "name": ..., "formula": "1dW", "replacement": true, "displayRoll": true,
//    "results": [{"_id": ..., "type": "text", "name": HTML, "description": "", "weight": w,
//                 "range": [low, high], "drawn": false, ...}], ...}
// A result's range is the rolls of the formula that draw it; its weight is its share of W. The
// data file's dice are not the tabletop's (a die there also rolls 0, and its ends half as often),
// so the chances travel as weights of one die of W faces, not as the dice.

namespace output {

namespace {

// The tabletop's own die icon, which every installation has.
constexpr auto kTableIcon = "icons/svg/d20-grey.svg";

std::string TableName(const std::string &header)
{
    return header.size() >= 2 ? header.substr(1, header.size() - 2) : header;
}

} // namespace

QString SafeFileName(const QString &name)
{
    QString safe = name;
    for (QChar &c : safe)
        if (!c.isLetterOrNumber() && c != QLatin1Char(' ') && c != QLatin1Char('-') &&
            c != QLatin1Char('_'))
            c = QLatin1Char('_');
    return safe;
}

QJsonObject FoundryRollTable(const FoundryIds &ids, std::size_t place,
                             const street::check::SectionOdds &section)
{
    const std::string table = "table " + std::to_string(place);
    const street::check::WeightedTable weighted = street::check::WeightsOf(section);
    QJsonArray results;
    qint64 low = 1;
    for (const street::check::WeightedResult &result : weighted.results) {
        const qint64 high = low + result.weight - 1;
        results.append(QJsonObject{
            {QStringLiteral("_id"), ids.of(table + " result " + std::to_string(results.size()))},
            {QStringLiteral("type"), QStringLiteral("text")},
            {QStringLiteral("name"), JsonText(HtmlEscaped(result.text))},
            {QStringLiteral("img"), QJsonValue::Null},
            {QStringLiteral("description"), QString()},
            {QStringLiteral("documentUuid"), QJsonValue::Null},
            {QStringLiteral("weight"), qint64{result.weight}},
            {QStringLiteral("range"), QJsonArray{low, high}},
            {QStringLiteral("drawn"), false},
            {QStringLiteral("flags"), QJsonObject()},
            {QStringLiteral("_stats"), FoundryStats()}});
        low = high + 1;
    }
    return {{QStringLiteral("_id"), ids.of(table)},
            {QStringLiteral("name"), JsonText(TableName(section.header))},
            {QStringLiteral("img"), QLatin1String(kTableIcon)},
            {QStringLiteral("description"), QString()},
            {QStringLiteral("results"), results},
            {QStringLiteral("formula"), QStringLiteral("1d%1").arg(weighted.total)},
            {QStringLiteral("replacement"), true},
            {QStringLiteral("displayRoll"), true},
            {QStringLiteral("folder"), QJsonValue::Null},
            {QStringLiteral("sort"), 0},
            {QStringLiteral("ownership"), QJsonObject{{QStringLiteral("default"), 0}}},
            {QStringLiteral("flags"), QJsonObject()},
            {QStringLiteral("_stats"), FoundryStats()}};
}

std::string FoundryRollTableJson(const street::check::SectionOdds &section, std::size_t place)
{
    return JsonBytes(FoundryRollTable(FoundryIds(JsonText(section.header), 0), place, section));
}

std::vector<QJsonObject> FoundryRollTables(const FoundryIds &ids,
                                           const std::vector<street::check::SectionOdds> &sections)
{
    std::vector<QJsonObject> tables;
    for (std::size_t i = 0; i < sections.size(); ++i)
        if (!sections[i].error)
            tables.push_back(FoundryRollTable(ids, i, sections[i]));
    return tables;
}

std::vector<FileBytes>
FoundryRollTableFiles(const QString &folder,
                      const std::vector<street::check::SectionOdds> &sections)
{
    const QDir dir(folder);
    const int digits = static_cast<int>(QString::number(sections.size()).size());
    std::vector<FileBytes> files;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        if (sections[i].error)
            continue;
        const QString name = QStringLiteral("%1 %2.json")
                                 .arg(i + 1, std::max(digits, 2), 10, QLatin1Char('0'))
                                 .arg(SafeFileName(JsonText(TableName(sections[i].header))));
        files.push_back({dir.filePath(name), FoundryRollTableJson(sections[i], i)});
    }
    return files;
}

} // namespace output
