#include "helpviewer.h"

#include "helpwindow.h"
#include "programlocation.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

namespace platform {

void QtHelpViewer::showContents(QWidget *parent, const QString &helpFileName)
{
    const QString path = QDir(ProgramFolder()).filePath(helpFileName);
    if (!QFileInfo(path).isFile()) {
        QMessageBox::warning(parent, QStringLiteral("Orvane"),
                             QStringLiteral("Help is not available: the help file \"%1\" does not "
                                            "exist.")
                                 .arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!m_window) {
        m_window = new HelpWindow(parent);
        m_window->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_window->showContentsOf(path);
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
}

HelpWindow *QtHelpViewer::window() const
{
    return m_window;
}

} // namespace platform
