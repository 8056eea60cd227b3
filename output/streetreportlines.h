#pragma once

#include "street/model.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace output {

// One record's lines in the report: "Shop Type: ", "Shop Location: ", "Shop Description: " and
// "Shop Notes: ", each followed by its text, then a "Label: text" line for each of its details.
std::vector<std::string> ShopLines(const street::BuildingRecord &record);

// The report's lines: the version heading, a blank, "Ward: " + caption, a blank, then per record
// its ShopLines and a blank. Texts are UTF-8 and kept as they are.
std::vector<std::string> StreetReportLines(std::string_view version, std::string_view wardCaption,
                                           std::span<const street::BuildingRecord> records);

} // namespace output
