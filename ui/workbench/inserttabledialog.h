#pragma once

#include "check/tableimport.h"
#include "platform/filedialogs.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimer;

namespace ui {

// Makes a table section from rows the user has (a CSV, a list from a book, a plain list): the
// source is pasted or loaded from a file, and a moment after typing stops the preview shows each
// row's share asked beside the chance it gets, the dice chosen and the section itself. Insert is
// offered only when the source reads without a problem.
class InsertTableDialog : public QDialog {
    Q_OBJECT
public:
    // Loads files through Qt's own file dialog.
    explicit InsertTableDialog(QWidget *parent = nullptr);
    InsertTableDialog(platform::FileDialogs &files, QWidget *parent = nullptr);

    // After accept(): the section to insert, lines ending "\n", under a comment saying where its
    // rows came from when the user asked for one.
    QString sectionText() const;
    // After accept(): the label and types of a detail line that draws from the section, when the
    // user asked for one.
    struct DetailLineAsked {
        QString label;
        QString types;
        QString header; // of the section
    };
    std::optional<DetailLineAsked> detailLine() const;

private:
    void refreshPreview();
    void showImport();
    void insert();
    void loadFile();
    void showProblemLine(QListWidgetItem *item);
    // Why the detail line asked for cannot be written, or nothing.
    std::optional<QString> detailLineProblem() const;

    platform::FileDialogs *m_files = nullptr; // none: Qt's own
    street::check::TableImport m_import;
    QTimer *m_pause = nullptr;
    QLineEdit *m_header = nullptr;
    QPlainTextEdit *m_source = nullptr;
    QTableWidget *m_preview = nullptr;
    QLabel *m_dice = nullptr;
    QPlainTextEdit *m_section = nullptr;
    QListWidget *m_problems = nullptr;
    QPushButton *m_insert = nullptr;
    QString m_origin; // where the rows came from, for the comment
    QCheckBox *m_comment = nullptr;
    QCheckBox *m_addDetail = nullptr;
    QLineEdit *m_detailLabel = nullptr;
    QLineEdit *m_detailTypes = nullptr;
};

} // namespace ui
