#pragma once

#include "platform/recentdatafiles.h"

#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

class QMenu;
class QWidget;
namespace platform {
class MessageBoxes;
}

namespace ui {

// Street > Recent Data Files: an item for each data file last loaded or saved, newest first, kept
// for the next run. Choosing one loads it; a file no longer there is said and taken off.
class RecentDataFilesMenu {
public:
    // `load` loads a data file as Load Data does.
    RecentDataFilesMenu(QWidget &window, platform::MessageBoxes &messages,
                        std::function<void(const QString &)> load);

    // Fills `menu` with the files kept in `stateFolder` (for this run only when it is empty).
    void setUp(QMenu &menu, const std::filesystem::path &stateFolder);
    // `path` was just loaded or saved: it goes first.
    void add(const QString &path);
    // The folder of the file last loaded or saved, while it is there; empty otherwise.
    QString lastFolder() const;

private:
    void choose(const QString &path);
    void fill();

    QWidget &m_window;
    platform::MessageBoxes &m_messages;
    std::function<void(const QString &)> m_load;
    QMenu *m_menu = nullptr;
    std::optional<platform::RecentDataFiles> m_files;
};

} // namespace ui
