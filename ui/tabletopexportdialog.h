#pragma once

#include "tabletopchoices.h"

#include <QDialog>
#include <functional>
#include <vector>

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
// Browse), the name the files start with, the grid cell size, whether the buildings' numbers are
// drawn and which outputs are written. Export is offered only with a folder, a name that stays in
// it and at least one output; it hands the choices to `exportTo`, and the dialog closes only when
// that gives true, so a failed export can be mended without typing anything again.
class TabletopExportDialog : public QDialog {
    Q_OBJECT
public:
    using ExportTo = std::function<bool(QWidget *dialog, TabletopChoices chosen)>;

    TabletopExportDialog(platform::FileDialogs &files, const TabletopChoices &offered,
                         ExportTo exportTo, QWidget *parent = nullptr);

    // What is chosen in the dialog now.
    output::FoundryExport exported() const;
    TabletopChoices choices() const;

private:
    void browse();
    void showPicturePath();
    void checkChoice();
    void exportChosen();

    platform::FileDialogs &m_files;
    ExportTo m_exportTo;
    QLineEdit *m_folder = nullptr;
    QLineEdit *m_name = nullptr;
    QComboBox *m_gridSize = nullptr;
    QCheckBox *m_numbers = nullptr;
    QLineEdit *m_picturePath = nullptr; // where the Foundry files' scene finds the picture
    std::vector<QCheckBox *> m_outputs; // one a TabletopOutputs() entry, in its order
    QPushButton *m_export = nullptr;
    QLabel *m_nameProblem = nullptr; // why the name typed is refused, shown only then
};

} // namespace ui
