#pragma once

#include <QImage>
#include <QString>
#include <string>

namespace output {

// The largest factor the map picture is exported at.
constexpr int kMaxMapScale = 4;

// The picture enlarged `factor` times, each pixel becoming a factor x factor square with no
// smoothing; at 1 the picture itself. Throws street::Failure(InvalidArgument) for a factor below 1.
QImage NearestScaled(const QImage &picture, int factor);

// The map picture for export at 1 to kMaxMapScale times its size, as NearestScaled gives it.
// Throws street::Failure(InvalidArgument) for a scale outside that range.
QImage ScaledMapImage(const QImage &map, int scale);

// A picture as the bytes of a PNG file.
std::string PngBytes(const QImage &picture);

// Writes the map picture at `scale` (1 to kMaxMapScale) as a PNG file, replaced in one step.
// Throws street::Failure naming the file, or InvalidArgument for a scale outside the range.
void WriteMapPicture(const QString &path, const QImage &map, int scale);

} // namespace output
