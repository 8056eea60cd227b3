#pragma once

#include "street/model.h"

#include <QImage>
#include <span>

namespace output {

// The map picture for a virtual tabletop: exactly 18 x 9 cells of `gridSize` pixels, since its
// importers lay the grid over the picture by that size. The map picture lacks its last pixel
// column and row, the icons' white margin, which are put back white; then it is enlarged
// gridSize / 32 times, crisp (NearestScaled), with the buildings' numbers drawn on it when
// `numbers` (NumberedMapImage). Throws street::Failure(InvalidArgument) for a size that
// IsVttGridSize refuses.
QImage VttMapImage(const QImage &map, std::span<const street::BuildingRecord> records, int gridSize,
                   bool numbers);

} // namespace output
