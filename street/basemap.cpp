/*
 * Decodes one cell of the base map's letter rows into an icon code, reading a blank for a column
 * past the row's end.
 */
#include "basemap.h"

#include "numbers.h"

namespace street {

std::int16_t BaseMapCode(const MapRowList &mapRows, int column, int row)
{
    const std::string &letters = mapRows[static_cast<std::size_t>(row)];
    const char letter = column < static_cast<int>(letters.size()) ? letters[column] : ' ';
    return Subtract16(static_cast<unsigned char>(letter), 'A');
}

} // namespace street
