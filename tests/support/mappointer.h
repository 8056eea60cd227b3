#pragma once

#include "street/model.h"

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

// The pointer on the street map as the desktop moves and clicks it.

// The widget point over the middle of a map cell (the map sits inside a one-pixel border).
inline QPoint CellCentre(int column, int row)
{
    return {1 + column * street::kCellSize + street::kCellSize / 2,
            1 + row * street::kCellSize + street::kCellSize / 2};
}

inline QPoint CellCentre(QPoint cell)
{
    return CellCentre(cell.x(), cell.y());
}

// The middle of the cell a placed building stands on.
inline QPoint CellCentre(const street::BuildingRecord &record)
{
    return CellCentre(record.Location[0] - 'A', record.Location[1] - 'A');
}

// Moves the pointer onto `at`; the desktop reports no move to where the pointer already is, so
// it arrives from the pixel beside it.
inline void Hover(QWidget *widget, QPoint at)
{
    QTest::mouseMove(widget, at + QPoint(1, 0));
    QTest::mouseMove(widget, at);
}

// A click of the right button as the desktop delivers it: QTest hands a widget its mouse events
// directly, and only the window turns the press into a context menu event too.
inline void RightClick(QWidget *widget, QPoint at)
{
    QTest::mouseClick(widget->window()->windowHandle(), Qt::RightButton, {},
                      widget->mapTo(widget->window(), at));
}
