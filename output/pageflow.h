#pragma once

#include <QRect>
#include <functional>

class QPagedPaintDevice;
class QPainter;

namespace output {

// Paints a document on the device with `paint`, between the painter's begin and end; `what` names
// it in failures ("report", "document"). Throws street::Failure(Platform) when the device cannot
// start or finish.
void PaintOnPages(QPagedPaintDevice &device, const char *what,
                  const std::function<void(QPainter &)> &paint);

// Where the next thing goes on a paged device: a top edge moving down the page's paint rectangle
// (device units), with a new page opened when a piece does not fit below it.
class PageFlow {
public:
    PageFlow(QPainter &painter, QPagedPaintDevice &device);

    const QRect &page() const { return m_page; }
    int top() const { return m_top; }
    int roomLeft() const { return m_page.bottom() + 1 - m_top; }
    // Opens a new page unless `height` fits below the top or the page is still empty. Throws
    // street::Failure(Platform) when the device cannot open a new page.
    void makeRoomFor(int height);
    // Moves the top down; it may run past the page's end, the next piece then opens a new page.
    void advance(int height) { m_top += height; }

private:
    QPagedPaintDevice &m_device;
    QRect m_page;
    int m_top;
};

} // namespace output
