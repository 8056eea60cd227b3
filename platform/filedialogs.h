#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace platform {

struct FileDialogRequest {
    QString title;             // "Load Street Data", "Save Street Info"
    QString proposedName;      // "city.dat", "street.csv"
    QString filterDescription; // "Text Files (*.dat)", "Comma Separated Files (*.csv)"
    QString filterPattern;     // "*.dat", "*.csv"
    QString startFolder;       // empty: the dialog's own choice
    QString defaultSuffix;     // added to a name typed without one, before asking to overwrite
};

class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The full path chosen, or std::nullopt when the user cancels.
    virtual std::optional<QString> openFile(QWidget *parent, const FileDialogRequest &request) = 0;
    // Asks before overwriting an existing file (refusing leaves the user in the dialog).
    virtual std::optional<QString> saveFile(QWidget *parent, const FileDialogRequest &request) = 0;
    // An existing folder chosen, starting in `startFolder`, or std::nullopt when the user cancels.
    virtual std::optional<QString> chooseFolder(QWidget *parent, const QString &title,
                                                const QString &startFolder) = 0;
};

// Qt's own widget-based dialogs, the same on every desktop. The open dialog accepts only a file
// that exists; both add the request's defaultSuffix to a name typed without an extension.
class QtFileDialogs : public FileDialogs {
public:
    std::optional<QString> openFile(QWidget *parent, const FileDialogRequest &request) override;
    std::optional<QString> saveFile(QWidget *parent, const FileDialogRequest &request) override;
    std::optional<QString> chooseFolder(QWidget *parent, const QString &title,
                                        const QString &startFolder) override;
};

// The one name filter entry of a request: the description, followed by the pattern in brackets
// unless the description already ends with it.
QString NameFilter(const FileDialogRequest &request);

} // namespace platform
