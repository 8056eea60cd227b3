#pragma once

#include <string>
#include <string_view>

// Pieces of failure descriptions, worded for the author of a data file.
namespace street {

// A number as a person writes it: "1000000", "2.5", "-0.25", "inf".
std::string FormatNumber(double x);

// A text from the data file in double quotes, shortened when long and with control characters and
// broken bytes shown as "?", so any line can stand in a message box.
std::string QuoteForReport(std::string_view raw);

// Where a section stands, as failures name it: "\"[Goods]\" of city.dat".
std::string SectionPlace(std::string_view header, std::string_view fileName);

// The last part of a path: "city.dat" for "/home/gm/city.dat".
std::string FileNameOf(const std::string &path);

} // namespace street
