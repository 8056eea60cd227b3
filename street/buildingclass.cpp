/*
 * Derives a class code's function column and a type's note tables by tests on the first byte or
 * prefix of their texts.
 */
#include "buildingclass.h"

namespace street {

std::int16_t FunctionColumn(std::string_view classCode)
{
    return static_cast<std::int16_t>(static_cast<unsigned char>(classCode.front()) - 'B');
}

NoteTables NoteTablesOf(std::string_view type)
{
    const bool warehouse = type.starts_with("War");
    return {warehouse || type.starts_with("Sho"), warehouse, type.starts_with("Temple")};
}

} // namespace street
