#pragma once

#include "street/model.h"

#include <QSize>
#include <span>
#include <string>
#include <string_view>

namespace output {

// The street as a scene to import onto a virtual tabletop (JSON, UTF-8): named the ward caption,
// the picture `pictureFile` (a name beside the scene) of `pictureSize` as its background with no
// padding, a square grid of `gridSize` pixels, and a map note on each placed building at its
// cell's centre, ((column + 0.5) x gridSize, (row + 0.5) x gridSize), showing its number (its
// 1-based place in records).
std::string FoundrySceneJson(std::string_view wardCaption,
                             std::span<const street::BuildingRecord> records,
                             std::string_view pictureFile, QSize pictureSize, int gridSize);

} // namespace output
