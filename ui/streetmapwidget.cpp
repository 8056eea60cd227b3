#include "streetmapwidget.h"

#include "map/mapimage.h"

#include <QMouseEvent>
#include <QPainter>

StreetMapWidget::StreetMapWidget(const MapImage &map, QWidget *parent) : QFrame(parent), m_map(map)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void StreetMapWidget::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.drawImage(contentsRect().topLeft(), m_map.image());
    painter.end();
    QFrame::paintEvent(event);
}

QPointF StreetMapWidget::mapPosition(const QMouseEvent *event) const
{
    return event->position() - QPointF(contentsRect().topLeft());
}

void StreetMapWidget::mouseMoveEvent(QMouseEvent *event)
{
    emit mouseMoved(mapPosition(event));
}

void StreetMapWidget::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

void StreetMapWidget::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton;
    m_pressed = false;
    if (click)
        emit clicked();
}

void StreetMapWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    m_pressed = false; // the release that ends a double-click is not a click
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}
