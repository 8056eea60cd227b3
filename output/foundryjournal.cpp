#include "foundryjournal.h"

#include "foundryjson.h"
#include "htmltext.h"
#include "street/detailtext.h"
#include "street/locationcell.h"

#include <QJsonArray>
#include <QJsonObject>

// A journal entry with pages, every field of the tabletop's schema written as it stores them:
//   {"_id": ..., "name": ..., "pages": [page...], ...}
// each page {"_id": ..., "name": ..., "type": "text", "sort": n,
//            "title": {"show": true, "level": 1}, "text": {"format": 1, "content": HTML}, ...}
// Format 1 is HTML (2 would be Markdown). Pages show in the order of their "sort" numbers, spaced
// as the tabletop spaces them itself, so the key comes first and the buildings follow in order.
// A page's ownership -1 takes the entry's.

namespace output {

namespace {

constexpr int kHtmlFormat = 1;
constexpr int kSortSpacing = 100000;

std::string Cell(std::string_view tag, std::string_view text)
{
    return "<" + std::string(tag) + ">" + HtmlEscaped(text) + "</" + std::string(tag) + ">";
}

std::string KeyHtml(std::span<const street::BuildingRecord> records)
{
    std::string html = "<table><thead><tr>" + Cell("th", "No.") + Cell("th", "Location") +
                       Cell("th", "Type") + "</tr></thead><tbody>";
    for (std::size_t i = 0; i < records.size(); ++i) {
        const street::BuildingRecord &record = records[i];
        const bool placed = street::CellOfLocation(record.Location).has_value();
        html += "<tr>" + Cell("td", std::to_string(i + 1)) +
                Cell("td", placed ? record.Location : std::string()) + Cell("td", record.Type) +
                "</tr>";
    }
    return html + "</tbody></table>";
}

std::string Paragraph(std::string_view label, std::string_view text)
{
    return "<p><strong>" + HtmlEscaped(label) + ":</strong> " + HtmlEscaped(text) + "</p>";
}

std::string BuildingHtml(const street::BuildingRecord &record)
{
    std::string html = Paragraph("Location", record.Location) +
                       Paragraph("Description", record.Description) +
                       Paragraph("Notes", record.Notes);
    for (const street::BuildingDetail &detail : record.Details)
        html += Cell("p", street::DetailLineText(detail));
    return html;
}

constexpr int kInheritedOwnership = -1;

QJsonObject TextPage(const QString &id, const std::string &name, const std::string &html, int place)
{
    return {{QStringLiteral("_id"), id},
            {QStringLiteral("name"), JsonText(name)},
            {QStringLiteral("type"), QStringLiteral("text")},
            {QStringLiteral("system"), QJsonObject()},
            {QStringLiteral("sort"), (place + 1) * kSortSpacing},
            {QStringLiteral("title"),
             QJsonObject{{QStringLiteral("show"), true}, {QStringLiteral("level"), 1}}},
            {QStringLiteral("image"), QJsonObject{{QStringLiteral("caption"), QString()}}},
            {QStringLiteral("text"), QJsonObject{{QStringLiteral("format"), kHtmlFormat},
                                                 {QStringLiteral("content"), JsonText(html)}}},
            {QStringLiteral("video"), QJsonObject{{QStringLiteral("controls"), true},
                                                  {QStringLiteral("volume"), 0.5},
                                                  {QStringLiteral("loop"), false},
                                                  {QStringLiteral("autoplay"), false},
                                                  {QStringLiteral("timestamp"), 0},
                                                  {QStringLiteral("width"), QJsonValue::Null},
                                                  {QStringLiteral("height"), QJsonValue::Null}}},
            {QStringLiteral("src"), QJsonValue::Null},
            {QStringLiteral("category"), QJsonValue::Null},
            {QStringLiteral("ownership"),
             QJsonObject{{QStringLiteral("default"), kInheritedOwnership}}},
            {QStringLiteral("flags"), QJsonObject()},
            {QStringLiteral("_stats"), FoundryStats()}};
}

} // namespace

std::string BuildingPageName(int number, const street::BuildingRecord &record)
{
    return std::to_string(number) + ". " + record.Type;
}

QJsonObject FoundryJournalEntry(const FoundryIds &ids, std::string_view wardCaption,
                                std::span<const street::BuildingRecord> records)
{
    QJsonArray pages{TextPage(ids.page(0), "Key", KeyHtml(records), 0)};
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        pages.append(TextPage(ids.page(number), BuildingPageName(number, records[i]),
                              BuildingHtml(records[i]), number));
    }
    return {{QStringLiteral("_id"), ids.journal()},
            {QStringLiteral("name"), JsonText(wardCaption)},
            {QStringLiteral("pages"), pages},
            {QStringLiteral("folder"), QJsonValue::Null},
            {QStringLiteral("categories"), QJsonArray()},
            {QStringLiteral("sort"), 0},
            {QStringLiteral("ownership"), QJsonObject{{QStringLiteral("default"), 0}}},
            {QStringLiteral("flags"), QJsonObject()},
            {QStringLiteral("_stats"), FoundryStats()}};
}

std::string FoundryJournalJson(const FoundryIds &ids, std::string_view wardCaption,
                               std::span<const street::BuildingRecord> records)
{
    return JsonBytes(FoundryJournalEntry(ids, wardCaption, records));
}

} // namespace output
