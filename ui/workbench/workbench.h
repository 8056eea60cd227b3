#pragma once

#include "check/detaillineinsert.h"
#include "check/textcheck.h"
#include "workbenchfile.h"

#include <QMainWindow>

class QLabel;
class QListWidgetItem;
class QTabWidget;
class QTimer;
namespace platform {
class FileDialogs;
class MessageBoxes;
} // namespace platform

namespace ui {

class DataEditor;
class DataHighlighter;
class FindBar;
class FindingsList;
class TryPane;

// A window of its own for writing a data file: its text in colour with line numbers, the
// checker's findings as one types (a moment after typing stops, checked off the window's thread,
// so typing never waits), the chance of every row beside it, ten draws tried from the text as it
// stands (TryPane), tables made from rows the user has, and the saves of WorkbenchFile.
class Workbench : public QMainWindow {
    Q_OBJECT
public:
    using SavedHook = WorkbenchFile::SavedHook;

    // `programFolder` holds the data files that come with the program.
    Workbench(platform::FileDialogs &files, platform::MessageBoxes &messages, QString programFolder,
              SavedHook saved, QWidget *parent = nullptr);

    // Opens the data file at `path` in place of the text shown, unless that text has changes not
    // saved. A file that cannot be read is said in a message, and the text stays.
    void openFile(const QString &path);
    // The file being written; empty for a new file never saved.
    const QString &path() const { return m_file->path(); }
    bool hasUnsavedChanges() const;
    DataEditor &editor() const { return *m_editor; }

    // How long typing must pause before the text is checked.
    static constexpr int kCheckPauseMs = 400;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    QWidget *buildPanes();
    void newFile();
    void showText(const std::string &text, street::check::DataFileForm form, const QString &path);
    void updateTitle();

    void textEdited();
    void startCheck();
    void takeCheck(quint64 revision, const street::check::TextCheck &check);
    void goToFinding(QListWidgetItem *item);
    void nextFinding();
    void goToLine();
    void insertTable();
    // Adds the detail line to the text's "[Details]", raising its count.
    void addDetailLine(const street::check::DetailLineInsert &detail);

    platform::FileDialogs &m_files;
    quint64 m_revision = 0; // of the text: a check of an older one is dropped

    DataEditor *m_editor = nullptr;
    DataHighlighter *m_highlighter = nullptr;
    FindBar *m_findBar = nullptr;
    WorkbenchFile *m_file = nullptr;
    QTabWidget *m_tabs = nullptr;
    FindingsList *m_findings = nullptr;
    TryPane *m_tryPane = nullptr;
    QLabel *m_summary = nullptr;
    QTimer *m_checkTimer = nullptr;
};

} // namespace ui
