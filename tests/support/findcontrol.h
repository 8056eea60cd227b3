#pragma once

#include <QString>
#include <QWidget>

// The child control of `parent` named `name`; a test that asks for one the window lacks stops
// there, naming both.
template <typename T> T *Control(QWidget &parent, const char *name)
{
    T *control = parent.findChild<T *>(QString::fromLatin1(name));
    if (!control)
        qFatal("%s has no control %s", qPrintable(parent.objectName()), name);
    return control;
}
