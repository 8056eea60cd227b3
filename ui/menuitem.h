#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QMenu>

namespace ui {

// An item added to `menu`, named `name` for tests and reached by `keys`.
inline QAction *AddMenuItem(QMenu &menu, const QString &text, const char *name,
                            const QList<QKeySequence> &keys = {})
{
    QAction *action = menu.addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    return action;
}

} // namespace ui
