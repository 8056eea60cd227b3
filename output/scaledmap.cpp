#include "scaledmap.h"

#include "pendingfile.h"
#include "street/failure.h"

#include <QBuffer>
#include <algorithm>
#include <cstring>
#include <string>

QImage NearestScaled(const QImage &picture, int factor)
{
    if (factor < 1)
        throw street::Failure(street::FailureKind::InvalidArgument,
                              "invalid picture scale " + std::to_string(factor));
    if (factor == 1)
        return picture;

    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage scaled(source.width() * factor, source.height() * factor, QImage::Format_RGB32);
    const auto rowBytes = static_cast<std::size_t>(scaled.width()) * sizeof(QRgb);
    for (int y = 0; y < source.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *first = reinterpret_cast<QRgb *>(scaled.scanLine(y * factor));
        for (int x = 0; x < source.width(); ++x)
            std::fill_n(first + x * factor, factor, from[x]);
        for (int copy = 1; copy < factor; ++copy)
            std::memcpy(scaled.scanLine(y * factor + copy), first, rowBytes);
    }
    return scaled;
}

QImage ScaledMapImage(const QImage &map, int scale)
{
    if (scale < 1 || scale > kMaxMapScale)
        throw street::Failure(street::FailureKind::InvalidArgument,
                              "invalid map scale " + std::to_string(scale) + " (1 to " +
                                  std::to_string(kMaxMapScale) + ")");
    return NearestScaled(map, scale);
}

std::string PngBytes(const QImage &picture)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
        throw street::Failure(street::FailureKind::Platform, "the picture cannot be made a PNG");
    return bytes.toStdString();
}

void WriteMapPicture(const QString &path, const QImage &map, int scale)
{
    SaveBytes(path, PngBytes(ScaledMapImage(map, scale)));
}
