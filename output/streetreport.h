#pragma once

#include "street/model.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class QPagedPaintDevice;

// One record's lines in the report: "Shop Type: ", "Shop Location: ", "Shop Description: " and
// "Shop Notes: ", each followed by its text.
std::array<std::string, 4> ShopLines(const street::BuildingRecord &record);

// The report's lines: the version heading, a blank, "Ward: " + caption, a blank, then per record
// its four "Shop ...: " lines and a blank. Texts are UTF-8 and kept as they are.
std::vector<std::string> StreetReportLines(std::string_view version, std::string_view wardCaption,
                                           std::span<const street::BuildingRecord> records);

// Paints the lines top to bottom on the device's pages: a line break inside a text starts a new
// printed line, a line wider than the page wraps, and a page break only ever comes before text,
// so blank lines at a page's end are dropped. Throws street::Failure(Platform) when the device
// cannot start or cannot open a new page.
void PrintStreetReport(QPagedPaintDevice &device, const std::vector<std::string> &lines);
