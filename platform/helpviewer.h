#pragma once

#include <QPointer>
#include <QString>

class QWidget;

namespace platform {

class HelpWindow;

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Shows `helpFileName` (no folder; looked for beside the program) at its contents page.
    virtual void showContents(QWidget *parent, const QString &helpFileName) = 0;
};

// Shows the help file, an HTML page, in one help window of its own that is reused and raised at
// every call. A missing file gets a warning box naming where it was looked for.
class QtHelpViewer : public HelpViewer {
public:
    void showContents(QWidget *parent, const QString &helpFileName) override;

    // The help window while one is open, else nullptr.
    HelpWindow *window() const;

private:
    QPointer<HelpWindow> m_window;
};

} // namespace platform
