#include "maplocation.h"

#include "street/model.h"

std::optional<MapCell> MapCellOf(std::string_view location)
{
    if (location.size() != 2)
        return std::nullopt;
    const MapCell cell{location[0] - 'A', location[1] - 'A'};
    if (cell.column < 0 || cell.column >= street::kMapColumns || cell.row < 0 ||
        cell.row >= street::kMapRows)
        return std::nullopt;
    return cell;
}
