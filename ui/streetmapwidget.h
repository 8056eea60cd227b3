#pragma once

#include <QFrame>

class MapImage;

// The map surface: shows the retained map picture inside a one-pixel flat border and passes the
// pointer on in map pixels. It decides nothing itself.
class StreetMapWidget : public QFrame {
    Q_OBJECT
public:
    StreetMapWidget(const MapImage &map, QWidget *parent = nullptr);

signals:
    // Position in pixels of the map picture, from its top left corner.
    void mouseMoved(QPointF position);
    // The first press of a double-click arrives as a click, the second only as the double-click.
    void clicked();
    void doubleClicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QPointF mapPosition(const QMouseEvent *event) const;

    const MapImage &m_map;
    bool m_pressed = false;
};
