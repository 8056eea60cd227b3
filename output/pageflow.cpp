#include "pageflow.h"

#include "street/failure.h"

#include <QPagedPaintDevice>
#include <QPainter>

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
