#pragma once

#include "check/tableodds.h"
#include "foundryidentity.h"
#include "pendingfile.h"

#include <QJsonObject>
#include <QString>
#include <string>
#include <vector>

namespace output {

// `name` with anything but letters, digits, blanks, "-" and "_" made "_", fit to name a file.
QString SafeFileName(const QString &name);

// A table section as a roll table for a virtual tabletop: named the header without its brackets,
// rolled "1dW" with one text result per outcome that has a weight, as street::check::WeightsOf
// gives them, its text HTML-escaped as the result's name, each with its range of the roll, in
// order from 1 to W. The table and its results take their ids from `ids` and `place`, the
// table's place among the data file's. The section must have been worked out (no error).
QJsonObject FoundryRollTable(const FoundryIds &ids, std::size_t place,
                             const street::check::SectionOdds &section);

// FoundryRollTable as a file to import onto the tabletop's roll tables (JSON, UTF-8), its ids
// made from the table's place and header alone.
std::string FoundryRollTableJson(const street::check::SectionOdds &section, std::size_t place = 0);

// The sections that were worked out, as roll tables in the data file's order.
std::vector<QJsonObject> FoundryRollTables(const FoundryIds &ids,
                                           const std::vector<street::check::SectionOdds> &sections);

// The sections that were worked out as roll table files in `folder`, in order, each named by its
// place from 1 and its name with anything but letters, digits, blanks, "-" and "_" made "_":
// "01 Ward0.json", "12 CLASS B.json"; the numbers keep names apart and in the odds' order.
std::vector<FileBytes>
FoundryRollTableFiles(const QString &folder,
                      const std::vector<street::check::SectionOdds> &sections);

} // namespace output
