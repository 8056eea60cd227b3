/*
 * Draws pixel by pixel into one rectangle of a shared image. Every shape ends in plot, which
 * shifts each point by the region's corner and drops points outside it, so a cell painter cannot
 * spill into its neighbours.
 */
#include "pixelcanvas.h"

#include <cstdlib>

PixelCanvas::PixelCanvas(QImage &image, const QRect &region) : m_image(image), m_region(region) {}

void PixelCanvas::plot(int x, int y, QRgb colour)
{
    const QPoint at = m_region.topLeft() + QPoint(x, y);
    if (m_region.contains(at))
        m_image.setPixel(at, colour);
}

void PixelCanvas::fill(const QRect &area, QRgb colour)
{
    // QRect's right and bottom are inclusive, so a 5 x 2 area covers 5 columns and 2 rows.
    for (int y = area.top(); y <= area.bottom(); ++y)
        horizontal(area.left(), area.right(), y, colour);
}

void PixelCanvas::outline(const QRect &area, QRgb colour)
{
    horizontal(area.left(), area.right(), area.top(), colour);
    horizontal(area.left(), area.right(), area.bottom(), colour);
    vertical(area.left(), area.top(), area.bottom(), colour);
    vertical(area.right(), area.top(), area.bottom(), colour);
}

void PixelCanvas::horizontal(int x1, int x2, int y, QRgb colour)
{
    for (int x = x1; x <= x2; ++x)
        plot(x, y, colour);
}

void PixelCanvas::vertical(int x, int y1, int y2, QRgb colour)
{
    for (int y = y1; y <= y2; ++y)
        plot(x, y, colour);
}

void PixelCanvas::line(QPoint from, QPoint to, QRgb colour)
{
    const int dx = std::abs(to.x() - from.x());
    const int dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1;
    const int stepY = from.y() < to.y() ? 1 : -1;
    int error = dx + dy;
    QPoint at = from;
    // Integer line stepping. From (0,0) to (3,1) the error starts at 2 and the points are (0,0),
    // (1,0), (2,1), (3,1). Each pass moves closer to `to`, so the loop ends.
    for (;;) {
        plot(at.x(), at.y(), colour);
        if (at == to)
            return;
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            at.rx() += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            at.ry() += stepY;
        }
    }
}
