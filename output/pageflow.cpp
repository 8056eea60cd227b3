#include "pageflow.h"

#include "street/failure.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <string>

namespace output {

PageFlow::PageFlow(QPainter &painter, QPagedPaintDevice &device)
    : m_device(device), m_page(painter.viewport()), m_top(m_page.top())
{
}

void PageFlow::makeRoomFor(int height)
{
    if (height <= roomLeft() || m_top == m_page.top())
        return;
    if (!m_device.newPage())
        throw street::Failure(street::FailureKind::Platform,
                              "the printer could not start a new page");
    m_top = m_page.top();
}

void PaintOnPages(QPagedPaintDevice &device, const char *what,
                  const std::function<void(QPainter &)> &paint)
{
    QPainter painter;
    if (!painter.begin(&device))
        throw street::Failure(street::FailureKind::Platform, "the printer could not be started");
    paint(painter);
    if (!painter.end())
        throw street::Failure(street::FailureKind::Platform,
                              std::string("the printer could not finish the ") + what);
}

} // namespace output
