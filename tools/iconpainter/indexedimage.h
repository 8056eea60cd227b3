#pragma once

#include <QImage>
#include <QString>

// The same picture as an 8-bit indexed image, each colour kept exactly, with a palette of exactly
// `paletteSize` entries (unused entries are black); a null image when it has more colours.
QImage toIndexed(const QImage &picture, int paletteSize);

// `picture` enlarged `factor` times, every pixel becoming a factor x factor block.
QImage enlarged(const QImage &picture, int factor);

// Writes `picture` as a PNG file, replacing an old file only on success; an error text or empty.
QString savePng(const QImage &picture, const QString &path);
