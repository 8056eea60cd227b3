#pragma once

#include "street/model.h"
#include "street/vttwalls.h"
#include "vttgrid.h"

#include <QImage>
#include <QString>
#include <span>
#include <string>

namespace output {

struct VttMapOptions {
    int gridSize = kDefaultVttGridSize; // pixels a cell, one of kVttGridSizes
    bool numbers = false;               // the buildings' numbers drawn on the picture
};

// The street as a Universal VTT map (JSON): format 0.3, the grid of 18 x 9 cells of
// options.gridSize pixels, the picture VttMapImage gives as a base64 PNG, the walls and doors
// WallsOfBuildings gives for the map's `codes` and the street's `records` (records 0 to
// LastBuildingIndex), no lights and the picture's own lighting. Every key is written, even with
// an empty list, since importers read them without checking. Throws street::Failure
// (InvalidArgument for a grid size IsVttGridSize refuses).
std::string UvttBytes(const QImage &map, const street::MapCodes &codes,
                      std::span<const street::BuildingRecord> records,
                      const VttMapOptions &options);

// Writes UvttBytes to `path`, replaced in one step. Throws street::Failure naming the file.
void WriteUvtt(const QString &path, const QImage &map, const street::MapCodes &codes,
               std::span<const street::BuildingRecord> records, const VttMapOptions &options);

} // namespace output
