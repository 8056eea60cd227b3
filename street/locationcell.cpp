#include "locationcell.h"

#include "model.h"

namespace street {

std::optional<MapCell> CellOfLocation(std::string_view location)
{
    if (location.size() != 2)
        return std::nullopt;
    const int column = location[0] - 'A';
    const int row = location[1] - 'A';
    if (column < 0 || column >= kMapColumns || row < 0 || row >= kMapRows)
        return std::nullopt;
    return MapCell{column, row};
}

} // namespace street
