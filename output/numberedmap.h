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

// How high a building's number stands on the printed map, at the least, in points: read at arm's
// length.
constexpr int kPrintedNumberPoints = 7;

// How many dots each pixel of the digits takes on a printed map at `dotsPerInch`, so that their
// seven rows reach kPrintedNumberPoints.
int PrintedDigitScale(int dotsPerInch);

// Where the printed plate showing `number` lies in its cell of the map enlarged `factor` times, in
// the enlarged picture's pixels from the cell's top left corner, its digits `digitScale` pixels a
// digit pixel.
QRect PrintedNumberPlateRect(int number, int factor, int digitScale);

// The map picture enlarged `factor` times (NearestScaled) with each placed building's number in
// black digits on a white plate in its cell's top left corner, drawn after enlarging at
// PrintedDigitScale(dotsPerInch), so it reads on paper whatever the map's factor.
// Throws street::Failure(InvalidArgument) for a factor below 1.
QImage PrintedMapImage(const QImage &map, std::span<const street::BuildingRecord> records,
                       int factor, int dotsPerInch);

} // namespace output
