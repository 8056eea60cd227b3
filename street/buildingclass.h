#pragma once

#include <cstdint>
#include <string_view>

// What a building's class code and type decide beyond their own texts.
namespace street {

// The column of "[Function]" that a class code picks: its first byte minus "B", so "B" is 0 and
// "E" is 3; any other first byte, a blank included, gives a column outside 0..3. `classCode` must
// not be empty.
std::int16_t FunctionColumn(std::string_view classCode);

// The note tables a building of this type draws from, in this order: "[Goods]" for a type
// beginning "War" or "Sho", "[Contents]" for "War", "[Temple]" for "Temple" (case-sensitive).
struct NoteTables {
    bool goods = false;
    bool contents = false;
    bool temple = false;
};
NoteTables NoteTablesOf(std::string_view type);

} // namespace street
