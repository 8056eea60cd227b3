#pragma once

#include <QDialog>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
namespace platform {
class FileDialogs;
class MessageBoxes;
} // namespace platform

namespace ui {

// The findings of the data file checker in a window of its own: severity, line and message,
// sorted by line. A double-click on a finding copies "FILE:LINE" to the clipboard, so an author
// can jump there in an editor. Export Tables for Foundry writes the file's tables as roll tables
// into a folder chosen, all or none, and reports a failure in a message.
class DataFileCheckWindow : public QDialog {
    Q_OBJECT
public:
    DataFileCheckWindow(platform::FileDialogs &files, platform::MessageBoxes &messages,
                        QWidget *parent = nullptr);

    // Checks the data file at `path` (in the file system's encoding) and lists what was found.
    void check(const QString &path);

private:
    void copyPlace(QTreeWidgetItem *item);
    void exportTables();

    platform::FileDialogs &m_files;
    platform::MessageBoxes &m_messages;

    QLabel *m_summary = nullptr;
    QTreeWidget *m_findings = nullptr;
    QString m_path;
};

} // namespace ui
