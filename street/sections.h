#pragma once

#include "model.h"

#include <string>
#include <string_view>

// The names of the sections of a street data file, as the load and the draws search for them.
namespace street {

class DataFileReader;

inline const std::string kWardNamesHeader = "[WardNames]";
inline const std::string kCityMapHeader = "[City Map]";
inline const std::string kFunctionHeader = "[Function]";
inline const std::string kConditionHeader = "[Condition]";
inline const std::string kGoodsHeader = "[Goods]";
inline const std::string kContentsHeader = "[Contents]";
inline const std::string kTempleHeader = "[Temple]";

// "[Ward0]" to "[Ward5]".
std::string WardHeader(int ward);
// "[CLASS " + the class code without blanks at its ends + "]".
std::string ClassHeader(std::string_view code);

// A header of the form ClassHeader gives: "[CLASS " ... "]".
bool IsClassHeader(std::string_view line);
// A header of a table section that generation reads: wards 0 to 5, classes, function,
// condition, goods, contents and temple.
bool IsTableHeader(std::string_view line);
// A header that the program searches for: a table's, "[WardNames]" or "[City Map]".
bool IsReadHeader(std::string_view line);
// Items in a row of this table: 5 for "[Function]", else 3.
int ItemsOf(std::string_view header);

// Reads `file` on to the line that equals `header`, as every search for a section does. Throws
// Failure(EndOfFile) naming the header when the file ends first.
void FindSection(DataFileReader &file, const std::string &header);

} // namespace street
