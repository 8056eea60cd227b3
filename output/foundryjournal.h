#pragma once

#include "foundryidentity.h"
#include "street/model.h"

#include <QJsonObject>
#include <span>
#include <string>
#include <string_view>

namespace output {

// A page's name for a building: its number, ". " and its type, "3. Inn, Coaching House".
std::string BuildingPageName(int number, const street::BuildingRecord &record);

// The street as a journal entry for a virtual tabletop: named the ward caption, a first page "Key"
// with a table of every building's number, location (empty for one not on the map) and type, then
// a page for each record in order (its number its 1-based place in records) holding its location,
// description, notes and details ("Label: text"), every text HTML-escaped. The entry and its pages
// take their ids from `ids` (the key ids.page(0), building n's page ids.page(n)).
QJsonObject FoundryJournalEntry(const FoundryIds &ids, std::string_view wardCaption,
                                std::span<const street::BuildingRecord> records);

// FoundryJournalEntry as a file to import onto the tabletop's journal (JSON, UTF-8).
std::string FoundryJournalJson(const FoundryIds &ids, std::string_view wardCaption,
                               std::span<const street::BuildingRecord> records);

} // namespace output
