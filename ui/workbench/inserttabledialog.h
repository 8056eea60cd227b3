#pragma once

#include "check/tableimport.h"
#include "platform/filedialogs.h"

#include <QDialog>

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

    // After accept(): the section to insert, lines ending "\n".
    QString sectionText() const;

private:
    void refreshPreview();
    void showImport();
    void insert();
    void loadFile();
    void showProblemLine(QListWidgetItem *item);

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
};

} // namespace ui
