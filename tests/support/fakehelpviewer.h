#pragma once

#include "platform/helpviewer.h"

#include <QList>

namespace platform {

// Records every request to show help.
class FakeHelpViewer : public HelpViewer {
public:
    struct Shown {
        QWidget *parent;
        QString helpFileName;
    };

    void showContents(QWidget *parent, const QString &helpFileName) override;

    const QList<Shown> &shown() const { return m_shown; }

private:
    QList<Shown> m_shown;
};

} // namespace platform
