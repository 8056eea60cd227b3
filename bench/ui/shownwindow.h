#pragma once

#include "bench/programrun.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cstdio>

// Runs the event loop until `window` is on the screen and `content` has been painted in it, the
// moment a user sees the window's content, and reports that moment on standard output for the
// benchmark (bench::ProgramOutput::Moment).
inline void WaitUntilShown(QWidget &window, QWidget &content)
{
    struct PaintSeen : QObject {
        bool seen = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            seen = seen || event->type() == QEvent::Paint;
            return false;
        }
    } paint;
    content.installEventFilter(&paint);
    while (!window.windowHandle() || !window.windowHandle()->isExposed() || !paint.seen)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    content.removeEventFilter(&paint);
    std::printf("%lld\n", static_cast<long long>(bench::MonotonicNanoseconds()));
    std::fflush(stdout);
}
