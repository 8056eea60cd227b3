/*
 * Keeps Street > Recent Data Files in step with a platform::RecentDataFiles list kept in the state
 * folder. setUp binds the menu and reads the list. add and choose change the list and call fill,
 * which rebuilds every item from it. Choosing an item loads the file through the load callback;
 * when the file is gone, it tells the user and drops the entry. setUp has to run first: fill and
 * choose rely on the menu and list it sets, while add and lastFolder do nothing before it.
 */
#include "recentdatafilesmenu.h"

#include "platform/messageboxes.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <utility>

namespace ui {

RecentDataFilesMenu::RecentDataFilesMenu(QWidget &window, platform::MessageBoxes &messages,
                                         std::function<void(const QString &)> load)
    : m_window(window), m_messages(messages), m_load(std::move(load))
{
}

void RecentDataFilesMenu::setUp(QMenu &menu, const std::filesystem::path &stateFolder)
{
    m_menu = &menu;
    m_files.emplace(stateFolder);
    fill();
}

void RecentDataFilesMenu::add(const QString &path)
{
    if (!m_files)
        return;
    // The path is made absolute and encoded with the file system's encoding before it is kept.
    m_files->add(QFile::encodeName(QFileInfo(path).absoluteFilePath()).toStdString());
    fill();
}

QString RecentDataFilesMenu::lastFolder() const
{
    if (!m_files || m_files->paths().empty())
        return {};
    const QString folder =
        QFileInfo(QFile::decodeName(m_files->paths().front().c_str())).absolutePath();
    return QFileInfo(folder).isDir() ? folder : QString();
}

void RecentDataFilesMenu::choose(const QString &path)
{
    // Only a path that is still a file is loaded; a folder or a missing path falls through to the
    // message.
    if (QFileInfo(path).isFile())
        return m_load(path);
    m_messages.show(
        &m_window,
        QStringLiteral("The data file %1 is no longer there: it is taken off Recent Data Files.")
            .arg(QDir::toNativeSeparators(path)),
        platform::MessageIcon::Exclamation);
    // The path came from decodeName of a kept entry, so encodeName gives back the bytes it was
    // kept under.
    m_files->remove(QFile::encodeName(path).toStdString());
    fill();
}

void RecentDataFilesMenu::fill()
{
    // The items go at once: one of them may be the item being triggered.
    for (QAction *item : m_menu->actions()) {
        m_menu->removeAction(item);
        // deleteLater frees the item once control is back in the event loop, after its triggered
        // signal has returned.
        item->deleteLater();
    }
    int number = 0;
    for (const std::string &kept : m_files->paths()) {
        const QString path = QFile::decodeName(kept.c_str());
        // An "&" of the path is shown, not taken for an access key.
        QAction *item = m_menu->addAction(QStringLiteral("&%1 %2").arg(++number).arg(
            QString(path).replace(u'&', QStringLiteral("&&"))));
        // Each item holds its own copy of the path. The menu as context drops the connection along
        // with the menu.
        QObject::connect(item, &QAction::triggered, m_menu, [this, path] { choose(path); });
    }
    // An empty list greys out the submenu itself rather than showing it empty.
    m_menu->menuAction()->setEnabled(number > 0);
}

} // namespace ui
