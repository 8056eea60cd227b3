#include "roadiconpainter.h"

#include "iconcolours.h"
#include "pixelcanvas.h"

namespace {

constexpr int kSize = 32;
constexpr QRgb kLaneShadow = qRgb(96, 96, 96);
constexpr QRgb kCentreLine = qRgb(255, 224, 0);
constexpr QRgb kCentreLineEdge = qRgb(176, 144, 0);

// An arrow along `y` (its shaft two pixels high, rows y and y + 1) from tail to tip, with a
// shadow one pixel below and right so that it stands out from the asphalt.
void paintArrow(PixelCanvas &icon, int y, int tail, int tip, QRgb colour)
{
    const int direction = tip > tail ? 1 : -1;
    const int headLength = 6;
    for (const int offset : {1, 0}) {
        const QRgb paint = offset == 1 ? kLaneShadow : colour;
        const int shaftEnd = tip - direction * headLength;
        for (int x = tail; x != shaftEnd; x += direction)
            icon.vertical(x + offset, y + offset, y + 1 + offset, paint);
        for (int step = 0; step < headLength; ++step) {
            const int x = tip - direction * step + offset;
            icon.vertical(x, y - step + offset, y + 1 + step + offset, paint);
        }
    }
}

} // namespace

QImage paintRoadIcon()
{
    QImage icon(kSize, kSize, QImage::Format_RGB32);
    PixelCanvas road(icon, QRect(0, 0, kSize, kSize));
    road.fill(QRect(0, 0, kSize, kSize), colours::roadGround);
    // Kerbs along both edges of the road.
    road.horizontal(0, kSize - 1, 0, colours::paving.light);
    road.horizontal(0, kSize - 1, 1, kLaneShadow);
    road.horizontal(0, kSize - 1, kSize - 2, kLaneShadow);
    road.horizontal(0, kSize - 1, kSize - 1, colours::paving.light);

    for (int x = 1; x < kSize; x += 8) {
        road.fill(QRect(x, 15, 5, 2), kCentreLine);
        road.horizontal(x, x + 4, 17, kCentreLineEdge);
    }

    paintArrow(road, 7, 26, 4, colours::white);
    paintArrow(road, 23, 5, 27, colours::white);
    return icon;
}
