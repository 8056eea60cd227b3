#pragma once

#include <QPoint>
#include <QString>

class QWidget;

// Types text key by key into `widget`, any letters, as a keyboard or an input method sends them.
void TypeText(QWidget *widget, const QString &text);

// Input queued as a user's input is while the window is busy: it reaches its widget at the next
// yield of a running command, or when the event loop next runs.
void PostClick(QWidget *widget, QPoint at);
void PostMove(QWidget *widget, QPoint at);
// Selects the whole text (Ctrl+A), then types `text` over it.
void PostTyping(QWidget *widget, const QString &text);
