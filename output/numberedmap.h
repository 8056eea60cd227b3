#pragma once

#include "street/model.h"

#include <QImage>
#include <QRect>
#include <span>

namespace output {

// Where the plate showing `number` (1 or more) lies in its cell, in unscaled map pixels from the
// cell's top left corner.
QRect NumberPlateRect(int number);

// The map picture enlarged `factor` times (NearestScaled) with each placed building's number, its
// 1-based place in records, in white digits on a dark plate in its cell's top left corner. The
// plate is drawn before scaling, so it grows with the map and stays crisp.
// Throws street::Failure(InvalidArgument) for a factor below 1.
QImage NumberedMapImage(const QImage &map, std::span<const street::BuildingRecord> records,
                        int factor);

} // namespace output
