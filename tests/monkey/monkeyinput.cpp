/*
 * Drives a widget with synthetic keyboard and mouse input for tests. TypeText delivers its keys at
 * once through QTest. The Post functions instead queue events with QCoreApplication::postEvent, so
 * they arrive only when events are next processed, in the order they were posted. Qt takes
 * ownership of each posted event.
 */
#include "monkeyinput.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QtTest>

// Types text key by key; QTest::keyClicks takes ASCII only, so other letters go as key events
// that carry their text, as an input method delivers them.
void TypeText(QWidget *widget, const QString &text)
{
    for (const QChar letter : text) {
        // Below 128 toLatin1 keeps the letter exactly, so QTest can map it to a key.
        if (letter.unicode() < 128)
            QTest::keyClick(widget, letter.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(letter),
                                Qt::NoModifier);
    }
}

void PostClick(QWidget *widget, QPoint at)
{
    // Worked out once so the press and the release report the same global position.
    const QPointF global = widget->mapToGlobal(QPointF(at));
    QCoreApplication::postEvent(widget,
                                new QMouseEvent(QEvent::MouseButtonPress, QPointF(at), global,
                                                Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    // NoButton because no button is still held once the release is handled.
    QCoreApplication::postEvent(widget,
                                new QMouseEvent(QEvent::MouseButtonRelease, QPointF(at), global,
                                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

void PostMove(QWidget *widget, QPoint at)
{
    QCoreApplication::postEvent(
        widget, new QMouseEvent(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)),
                                Qt::NoButton, Qt::NoButton, Qt::NoModifier));
}

void PostTyping(QWidget *widget, const QString &text)
{
    QCoreApplication::postEvent(widget,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier));
    for (const QChar letter : text) {
        // Letter keys in Qt share their uppercase code, so 'a' becomes 0x41, which is Qt::Key_A.
        const auto key = static_cast<Qt::Key>(letter.toUpper().unicode());
        QCoreApplication::postEvent(
            widget, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(letter)));
        QCoreApplication::postEvent(
            widget, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, QString(letter)));
    }
}
