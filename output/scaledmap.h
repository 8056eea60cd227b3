#pragma once

#include <QImage>

// The largest factor the map picture is exported at.
constexpr int kMaxMapScale = 4;

// The picture enlarged `factor` times, each pixel becoming a factor x factor square with no
// smoothing; at 1 the picture itself. Throws street::Failure(InvalidArgument) for a factor below 1.
QImage NearestScaled(const QImage &picture, int factor);

// The map picture for export at 1 to kMaxMapScale times its size, as NearestScaled gives it.
// Throws street::Failure(InvalidArgument) for a scale outside that range.
QImage ScaledMapImage(const QImage &map, int scale);
