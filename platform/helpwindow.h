#pragma once

#include <QDialog>

class QTextBrowser;

namespace platform {

// A non-modal window, "Orvane Help", that shows an HTML help file; links inside it work.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

    // Shows the HTML file at `path` from its top, its contents page.
    void showContentsOf(const QString &path);

    QTextBrowser *browser() const { return m_browser; }

private:
    QTextBrowser *m_browser;
};

} // namespace platform
