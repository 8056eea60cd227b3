#pragma once

#include <string>
#include <string_view>

namespace street::check {

inline const std::string kWardNamesHeader = "[WardNames]";
inline const std::string kCityMapHeader = "[City Map]";
inline const std::string kFunctionHeader = "[Function]";
inline const std::string kConditionHeader = "[Condition]";
inline const std::string kGoodsHeader = "[Goods]";
inline const std::string kContentsHeader = "[Contents]";
inline const std::string kTempleHeader = "[Temple]";

constexpr int kWardOptions = 6;

// "[Ward0]" to "[Ward5]".
std::string WardHeader(int ward);
// "[CLASS " + the code without blanks at its ends + "]", as generation names it.
std::string ClassHeader(std::string_view code);

// A header of a table section that generation reads: wards 0 to 5, classes, function,
// condition, goods, contents and temple.
bool IsTableHeader(std::string_view line);
// A header that the program searches for: a table's, "[WardNames]" or "[City Map]".
bool IsReadHeader(std::string_view line);
// Items in a row of this table: 5 for "[Function]", else 3.
int ItemsOf(std::string_view header);

// A chance as a percentage with two decimals, "12.50%", whatever the locale.
std::string FormatPercent(double chance);

} // namespace street::check
