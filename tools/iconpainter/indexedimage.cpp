/*
 * Converts painted pictures to exact-colour indexed images, scales them up by whole-pixel blocks,
 * and writes PNGs through QSaveFile so that a failed write leaves any old file in place.
 */
#include "indexedimage.h"

#include <QHash>
#include <QList>
#include <QSaveFile>

QImage toIndexed(const QImage &picture, int paletteSize)
{
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    // Entries follow first appearance, row by row, and indexOf maps each colour to its entry.
    QList<QRgb> palette;
    QHash<QRgb, uint> indexOf;
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb colour = source.pixel(x, y);
            if (indexOf.contains(colour))
                continue;
            // Only a new colour arriving with a full palette fails, so exactly paletteSize colours
            // still fit.
            if (palette.size() == paletteSize)
                return {};
            indexOf.insert(colour, uint(palette.size()));
            palette.append(colour);
        }
    }
    // The black padding may repeat a colour already used, but pixels keep their first index.
    // Example: 3 colours at size 16 give indexes 0 to 2 and 13 black entries.
    palette.resize(paletteSize, qRgb(0, 0, 0));

    QImage indexed(source.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x)
            indexed.setPixel(x, y, indexOf.value(source.pixel(x, y)));
    }
    return indexed;
}

QImage enlarged(const QImage &picture, int factor)
{
    QImage result(picture.size() * factor, picture.format());
    result.setColorTable(picture.colorTable());
    for (int y = 0; y < result.height(); ++y) {
        for (int x = 0; x < result.width(); ++x) {
            if (picture.format() == QImage::Format_Indexed8)
                result.setPixel(x, y, uint(picture.pixelIndex(x / factor, y / factor)));
            else
                result.setPixel(x, y, picture.pixel(x / factor, y / factor));
        }
    }
    return result;
}

QString savePng(const QImage &picture, const QString &path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (!picture.save(&file, "PNG")) {
        file.cancelWriting();
        return QStringLiteral("the PNG encoder failed");
    }
    if (!file.commit())
        return file.errorString();
    return {};
}
