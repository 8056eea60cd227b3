#pragma once

#include "platform/messageboxes.h"

#include <QList>

namespace platform {

// Records every message box instead of showing it.
class FakeMessageBoxes : public MessageBoxes {
public:
    struct Shown {
        QWidget *parent;
        QString text;
        MessageIcon icon;
    };

    void show(QWidget *parent, const QString &text, MessageIcon icon) override;

    const QList<Shown> &shown() const { return m_shown; }
    void clear() { m_shown.clear(); }

private:
    QList<Shown> m_shown;
};

} // namespace platform
