#include "foundryrolltables.h"

#include "check/rolltableweights.h"
#include "foundryjson.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>

// A roll table as importers read it:
//   {"name": ..., "formula": "1dW", "replacement": true, "displayRoll": true,
//    "results": [{"type": "text", "text": ..., "weight": w, "range": [low, high], "drawn": false}]}
// A result's range is the rolls of the formula that draw it; its weight is its share of W. The
// data file's dice are not the tabletop's (a die there also rolls 0, and its ends half as often),
// so the chances travel as weights of one die of W faces, not as the dice.

namespace output {

namespace {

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

std::string FoundryRollTableJson(const street::check::SectionOdds &section)
{
    const street::check::WeightedTable table = street::check::WeightsOf(section);
    QJsonArray results;
    qint64 low = 1;
    for (const street::check::WeightedResult &result : table.results) {
        const qint64 high = low + result.weight - 1;
        results.append(QJsonObject{{QStringLiteral("type"), QStringLiteral("text")},
                                   {QStringLiteral("text"), JsonText(result.text)},
                                   {QStringLiteral("weight"), qint64{result.weight}},
                                   {QStringLiteral("range"), QJsonArray{low, high}},
                                   {QStringLiteral("drawn"), false}});
        low = high + 1;
    }
    return JsonBytes({{QStringLiteral("name"), JsonText(TableName(section.header))},
                      {QStringLiteral("formula"), QStringLiteral("1d%1").arg(table.total)},
                      {QStringLiteral("replacement"), true},
                      {QStringLiteral("displayRoll"), true},
                      {QStringLiteral("results"), results}});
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
        files.push_back({dir.filePath(name), FoundryRollTableJson(sections[i])});
    }
    return files;
}

} // namespace output
