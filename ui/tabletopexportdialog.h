#pragma once

#include "output/foundryexport.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QComboBox;
class QLineEdit;
class QPushButton;
namespace platform {
class FileDialogs;
}

namespace ui {

// Asks where and how the street goes to a virtual tabletop: the folder (typed or chosen with
// Browse), the name the files start with, the grid cell size and whether the buildings' numbers
// are drawn. OK is offered only with a folder and a name.
class TabletopExportDialog : public QDialog {
    Q_OBJECT
public:
    TabletopExportDialog(platform::FileDialogs &files, const QString &folder, const QString &name,
                         QWidget *parent = nullptr);

    // What was chosen; only after the dialog was accepted.
    output::FoundryExport exported() const;

private:
    void browse();
    void checkChoice();

    platform::FileDialogs &m_files;
    QLineEdit *m_folder = nullptr;
    QLineEdit *m_name = nullptr;
    QComboBox *m_gridSize = nullptr;
    QCheckBox *m_numbers = nullptr;
    QPushButton *m_export = nullptr;
    QLabel *m_nameProblem = nullptr; // why the name typed is refused, shown only then
};

} // namespace ui
