#pragma once

#include "foundryidentity.h"
#include "street/model.h"
#include "street/vttwalls.h"

#include <QJsonObject>
#include <QSize>
#include <QString>
#include <span>
#include <string>
#include <string_view>

namespace output {

// The picture a scene shows: where the tabletop finds it, its size and the pixels of a grid cell.
struct ScenePicture {
    QString path;
    QSize size;
    int gridSize = 0;
};

// The street as a scene for a virtual tabletop: named the ward caption, `picture` as its
// background with no padding, a square grid of the picture's cell size, lit throughout as the
// picture is; each wall of `walls` as walls from point to point and each door as a closed door
// wall along it, in pixels (a grid point times the cell size); and a map note on each placed
// building at its cell's centre, ((column + 0.5) x gridSize, (row + 0.5) x gridSize), showing its
// number (its 1-based place in records) and opening its page of the journal FoundryJournalEntry
// makes with the same `ids`.
QJsonObject FoundrySceneDocument(const FoundryIds &ids, std::string_view wardCaption,
                                 std::span<const street::BuildingRecord> records,
                                 const street::BuildingWalls &walls, const ScenePicture &picture);

// FoundrySceneDocument as a file to import onto the tabletop's scenes (JSON, UTF-8).
std::string FoundrySceneJson(const FoundryIds &ids, std::string_view wardCaption,
                             std::span<const street::BuildingRecord> records,
                             const street::BuildingWalls &walls, const ScenePicture &picture);

} // namespace output
