#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

// Runs the event loop until `widget` is on the screen and painted, then returns.
inline void WaitUntilShown(QWidget &widget)
{
    while (!widget.windowHandle() || !widget.windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    widget.repaint();
}
