#pragma once

#include <QDialog>

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace ui {

// The findings of the data file checker in a window of its own: severity, line and message,
// sorted by line. A double-click on a finding copies "FILE:LINE" to the clipboard, so an author
// can jump there in an editor.
class DataFileCheckWindow : public QDialog {
    Q_OBJECT
public:
    explicit DataFileCheckWindow(QWidget *parent = nullptr);

    // Checks the data file at `path` (in the file system's encoding) and lists what was found.
    void check(const QString &path);

private:
    void copyPlace(QTreeWidgetItem *item);

    QLabel *m_summary = nullptr;
    QTreeWidget *m_findings = nullptr;
    QString m_path;
};

} // namespace ui
