#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

// Hard-edged drawing into one region of an RGB image; coordinates are relative to the region's
// top left, and pixels outside the region are left alone.
class PixelCanvas {
public:
    PixelCanvas(QImage &image, const QRect &region);

    int width() const { return m_region.width(); }
    int height() const { return m_region.height(); }

    void plot(int x, int y, QRgb colour);
    void fill(const QRect &area, QRgb colour);
    // The one-pixel outline just inside `area`.
    void outline(const QRect &area, QRgb colour);
    void horizontal(int x1, int x2, int y, QRgb colour);
    void vertical(int x, int y1, int y2, QRgb colour);
    // A one-pixel line from `from` to `to`, both ends included, without smoothing.
    void line(QPoint from, QPoint to, QRgb colour);

private:
    QImage &m_image;
    QRect m_region;
};
