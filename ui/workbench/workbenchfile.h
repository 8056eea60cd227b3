#pragma once

#include "check/datafiletext.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QPlainTextEdit;
class QWidget;
namespace platform {
class FileDialogs;
class MessageBoxes;
} // namespace platform

namespace ui {

// The data file whose text a workbench's editor holds: where it lives, the form of its bytes,
// and the saves, which write the whole file or nothing, in the file's own encoding and line ends.
// The data files that come with the program are never written: their first save is a copy in the
// user's data folder.
class WorkbenchFile : public QObject {
    Q_OBJECT
public:
    // What the main window needs told after a save: the file written, the file the text was
    // read from or last saved to (empty for a new text), and whether the ward names or map
    // written differ from that file's as it was before the save (always for a new text).
    using SavedHook =
        std::function<void(const QString &path, const QString &from, bool streetDataChanged)>;

    // `window` is the parent of the dialogs and messages; `programFolder` holds the data files
    // that come with the program.
    WorkbenchFile(QWidget &window, QPlainTextEdit &editor, platform::FileDialogs &files,
                  platform::MessageBoxes &messages, QString programFolder, SavedHook saved);

    // The editor's text is now that of the file at `path` (empty for a new file) held in `form`.
    void setFile(const QString &path, street::check::DataFileForm form);
    // The text of the data file at `path`; a file that cannot be read is said in a message.
    std::optional<street::check::DataFileText> read(const QString &path) const;

    // Empty for a new file never saved.
    const QString &path() const { return m_path; }
    // The file's name, or the name a new file is first saved as.
    QString name() const;
    // The path the text is checked and drawn from as if it stood there, as the core takes paths.
    std::string checkedPath() const;
    // The editor's text as the file's bytes would hold it.
    std::string bytes() const;

    // Writes the file, or asks where first: for a new file, and for one that came with the
    // program, whose dialog says that the bundled file stays as it is. False when nothing was
    // written.
    bool save();
    // Asks where to write the text, then writes it there.
    bool saveAs();
    // Asks what becomes of unsaved changes; true when the text may go.
    bool mayDiscard();

    // Where the user's own data files go: $XDG_DATA_HOME/orvane.
    static QString userDataFolder();

signals:
    // The text was written to path(); `report` says so for the status bar.
    void written(const QString &report);

private:
    bool saveAs(const QString &folder, const QString &name,
                const QString &title = QStringLiteral("Save Data File As"));
    bool writeTo(const QString &path);
    bool isBundled(const QString &path) const;
    // path(), or where a new file is first proposed to go.
    QString pathOrNew() const;
    std::string editorText() const;

    QWidget &m_window;
    QPlainTextEdit &m_editor;
    platform::FileDialogs &m_files;
    platform::MessageBoxes &m_messages;
    QString m_programFolder;
    SavedHook m_saved;
    QString m_path;
    street::check::DataFileForm m_form;
};

} // namespace ui
