#pragma once

#include <QPoint>
#include <QString>

class QWidget;

// Types text key by key into `widget`, any letters, as a keyboard or an input method sends them.
void TypeText(QWidget *widget, const QString &text);
// A click of the right button at `at` in `widget`, delivered as the desktop delivers it, so that
// the press also asks for the widget's context menu.
void RightClick(QWidget *widget, QPoint at);

// Input queued as a user's input is while the window is busy: it reaches its widget at the next
// yield of a running command, or when the event loop next runs.
void PostClick(QWidget *widget, QPoint at);
void PostMove(QWidget *widget, QPoint at);
// Selects the whole text (Ctrl+A), then types `text` over it.
void PostTyping(QWidget *widget, const QString &text);
