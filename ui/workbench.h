#pragma once

#include "datafiletext.h"
#include "workbenchcheck.h"

#include <QMainWindow>
#include <functional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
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

// A window of its own for writing a data file: its text in colour with line numbers, the
// checker's findings as one types (a moment after typing stops, checked off the window's thread,
// so typing never waits), the chance of every row beside it, and ten draws tried from the text
// as it stands. Saves write the whole file or nothing, in the file's own encoding and line ends.
// The data files that come with the program are never written: their first save is a copy in
// the user's data folder.
class Workbench : public QMainWindow {
    Q_OBJECT
public:
    // What the window needs told after a save: the file written, and whether its ward names or
    // map differ from those of the file it replaced (always for a file written anew).
    using SavedHook = std::function<void(const QString &path, bool streetDataChanged)>;

    // `programFolder` holds the data files that come with the program.
    Workbench(platform::FileDialogs &files, platform::MessageBoxes &messages, QString programFolder,
              SavedHook saved, QWidget *parent = nullptr);

    // Opens the data file at `path` in place of the text shown, unless that text has changes not
    // saved. A file that cannot be read is said in a message, and the text stays.
    void openFile(const QString &path);
    // The file being written; empty for a new file never saved.
    const QString &path() const { return m_path; }
    bool hasUnsavedChanges() const;
    DataEditor &editor() const { return *m_editor; }

    // How long typing must pause before the text is checked.
    static constexpr int kCheckPauseMs = 400;
    // Where the user's own data files go: $XDG_DATA_HOME/orvane.
    static QString userDataFolder();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    QWidget *buildPanes();
    void newFile();
    bool save();
    bool saveAs(const QString &folder, const QString &name);
    bool writeTo(const QString &path);
    bool isBundled(const QString &path) const;
    // Asks what becomes of unsaved changes; true when the text may go.
    bool mayDiscard();
    void showText(const std::string &text, DataFileForm form, const QString &path);
    void updateTitle();
    std::string editorText() const;
    std::string currentBytes() const;
    QString checkedPath() const;

    void textEdited();
    void startCheck();
    void takeCheck(quint64 revision, const TextCheck &check);
    void goToFinding(QListWidgetItem *item);
    void nextFinding();
    void goToLine();
    void tryDraws(int line);
    void insertTable();

    platform::FileDialogs &m_files;
    platform::MessageBoxes &m_messages;
    QString m_programFolder;
    SavedHook m_saved;

    QString m_path;
    DataFileForm m_form;
    quint64 m_revision = 0; // of the text: a check of an older one is dropped
    int m_triedLine = 0;

    DataEditor *m_editor = nullptr;
    DataHighlighter *m_highlighter = nullptr;
    FindBar *m_findBar = nullptr;
    QTabWidget *m_tabs = nullptr;
    QListWidget *m_findings = nullptr;
    QPlainTextEdit *m_tried = nullptr;
    QLabel *m_summary = nullptr;
    QTimer *m_checkTimer = nullptr;
};

} // namespace ui
