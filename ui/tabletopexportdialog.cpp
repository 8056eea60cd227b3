/*
 * Builds the export dialog from the offered choices and keeps its Export button in step with what
 * is typed. Every edit of the folder or name, and every toggle of an output box, runs checkChoice.
 * It shows the name's problem and enables Export only for a non-blank folder, an accepted
 * non-blank name and at least one checked output. exported() and choices() read the widgets back
 * on demand, and exportChosen hands them to the exportTo callback, closing only on its true. The
 * output boxes are made in TabletopOutputs() order, which choices() relies on to pair each box
 * with its key by index.
 */
#include "tabletopexportdialog.h"

#include "output/tabletopoutputs.h"
#include "output/vttgrid.h"
#include "platform/filedialogs.h"
#include "street/model.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace ui {

namespace {

QLabel *BuddyLabel(const QString &text, QWidget *buddy, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

} // namespace

TabletopExportDialog::TabletopExportDialog(platform::FileDialogs &files,
                                           const TabletopChoices &offered, ExportTo exportTo,
                                           QWidget *parent)
    : QDialog(parent), m_files(files), m_exportTo(std::move(exportTo))
{
    setObjectName(QStringLiteral("frmTabletopExport"));
    setWindowTitle(QStringLiteral("Export for Virtual Tabletop"));

    m_folder = new QLineEdit(offered.exported.folder, this);
    m_folder->setObjectName(QStringLiteral("txtFolder"));
    m_folder->setAccessibleName(QStringLiteral("Folder"));
    auto *browse = new QPushButton(QStringLiteral("&Browse..."), this);
    browse->setObjectName(QStringLiteral("cmdBrowse"));
    browse->setAccessibleName(QStringLiteral("Browse for the folder"));
    // Not auto-default, so pressing Enter in a line edit does not open the folder chooser.
    browse->setAutoDefault(false);
    connect(browse, &QPushButton::clicked, this, &TabletopExportDialog::browse);

    m_name = new QLineEdit(offered.exported.name, this);
    m_name->setObjectName(QStringLiteral("txtName"));
    m_name->setAccessibleName(QStringLiteral("Name"));

    m_gridSize = new QComboBox(this);
    m_gridSize->setObjectName(QStringLiteral("cboGridSize"));
    m_gridSize->setAccessibleName(QStringLiteral("Grid cell size"));
    // Each item is labelled with its multiple of street::kCellSize by integer division, so a size
    // of four cells reads "(icons 4×)". The pixel count is stored as the item data that findData
    // and exported() use.
    for (const int pixels : output::kVttGridSizes) {
        m_gridSize->addItem(QStringLiteral("%1 pixels (icons %2\u00d7)")
                                .arg(pixels)
                                .arg(pixels / street::kCellSize),
                            pixels);
    }
    // findData gives -1 when the offered size is not listed, and then the default size's entry is
    // chosen instead.
    const int offeredSize = m_gridSize->findData(offered.exported.gridSize);
    m_gridSize->setCurrentIndex(
        offeredSize >= 0 ? offeredSize : m_gridSize->findData(output::kDefaultVttGridSize));

    m_numbers = new QCheckBox(QStringLiteral("Draw building &numbers on the map"), this);
    m_numbers->setObjectName(QStringLiteral("chkNumbers"));
    m_numbers->setChecked(offered.exported.numbers);

    // Empty follows the name: the placeholder shows where the picture then goes.
    m_picturePath = new QLineEdit(offered.exported.picturePath, this);
    m_picturePath->setObjectName(QStringLiteral("txtPicturePath"));
    m_picturePath->setAccessibleName(QStringLiteral("Picture path in Foundry"));

    auto *outputs = new QVBoxLayout;
    for (const output::TabletopOutput &output : output::TabletopOutputs()) {
        auto *box = new QCheckBox(
            output.label + QStringLiteral(" (") + output.files + QStringLiteral(")"), this);
        box->setObjectName(QStringLiteral("chkOutput_") + output.key);
        // An offered key with no matching output is simply ignored, since only known outputs get a
        // box.
        box->setChecked(offered.outputs.contains(output.key));
        // Toggling reruns checkChoice, so Export greys out as soon as the last box is cleared.
        connect(box, &QCheckBox::toggled, this, &TabletopExportDialog::checkChoice);
        outputs->addWidget(box);
        m_outputs.push_back(box);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_export = buttons->button(QDialogButtonBox::Ok);
    m_export->setText(QStringLiteral("&Export"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TabletopExportDialog::exportChosen);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_folder, &QLineEdit::textChanged, this, &TabletopExportDialog::checkChoice);
    connect(m_name, &QLineEdit::textChanged, this, &TabletopExportDialog::checkChoice);
    // Only the placeholder follows the name; any picture path the user typed is left as it is.
    connect(m_name, &QLineEdit::textChanged, this, &TabletopExportDialog::showPicturePath);

    auto *folderRow = new QHBoxLayout;
    folderRow->addWidget(m_folder);
    folderRow->addWidget(browse);
    auto *form = new QFormLayout(this);
    form->addRow(BuddyLabel(QStringLiteral("&Folder:"), m_folder, this), folderRow);
    form->addRow(BuddyLabel(QStringLiteral("N&ame:"), m_name, this), m_name);
    m_nameProblem = new QLabel(this);
    m_nameProblem->setObjectName(QStringLiteral("lblNameProblem"));
    m_nameProblem->setWordWrap(true);
    form->addRow(m_nameProblem);
    form->addRow(BuddyLabel(QStringLiteral("&Grid cell size:"), m_gridSize, this), m_gridSize);
    form->addRow(m_numbers);
    form->addRow(new QLabel(QStringLiteral("Write into the folder:"), this));
    form->addRow(outputs);
    form->addRow(BuddyLabel(QStringLiteral("&Picture path in Foundry:"), m_picturePath, this),
                 m_picturePath);
    form->addRow(buttons);
    setMinimumWidth(480);
    // The widgets got their offered text before the connections were made, so the placeholder and
    // Export's state are set once here by hand.
    showPicturePath();
    checkChoice();
}

output::FoundryExport TabletopExportDialog::exported() const
{
    // The folder goes out as typed, while the name and picture path are trimmed, so a name of "
    // Map " is exported as "Map".
    return {m_folder->text(), m_name->text().trimmed(), m_gridSize->currentData().toInt(),
            m_numbers->isChecked(), m_picturePath->text().trimmed()};
}

void TabletopExportDialog::showPicturePath()
{
    m_picturePath->setPlaceholderText(output::DefaultFoundryPicturePath(m_name->text().trimmed()));
}

TabletopChoices TabletopExportDialog::choices() const
{
    // Pairs m_outputs with TabletopOutputs() by index, which holds because the constructor made
    // one box per entry in that order.
    TabletopChoices chosen{exported(), {}};
    const std::span<const output::TabletopOutput> outputs = output::TabletopOutputs();
    for (std::size_t index = 0; index < outputs.size(); ++index)
        if (m_outputs[index]->isChecked())
            chosen.outputs << outputs[index].key;
    return chosen;
}

void TabletopExportDialog::exportChosen()
{
    // The enabled test keeps the callback from running on choices checkChoice refused. A false
    // from m_exportTo leaves the dialog open with every field still filled in.
    if (m_export->isEnabled() && m_exportTo(this, choices()))
        accept();
}

void TabletopExportDialog::browse()
{
    // The chooser starts at the typed folder, and a cancel leaves it unchanged. A chosen folder is
    // set through setText, whose textChanged reruns checkChoice.
    if (const std::optional<QString> chosen = m_files.chooseFolder(
            this, QStringLiteral("Export for Virtual Tabletop"), m_folder->text()))
        m_folder->setText(*chosen);
}

void TabletopExportDialog::checkChoice()
{
    // A problem such as "abc" is shown as "Abc.": its first letter is raised and a full stop
    // added. An empty problem hides the label.
    const QString problem = output::ExportNameProblem(m_name->text().trimmed());
    // Said where the name is typed: capitalised as a sentence of the dialog's own.
    m_nameProblem->setText(problem.isEmpty() ? QString()
                                             : problem.left(1).toUpper() + problem.mid(1) + ".");
    m_nameProblem->setVisible(!problem.isEmpty());
    const bool anyOutput =
        std::ranges::any_of(m_outputs, [](const QCheckBox *box) { return box->isChecked(); });
    // A folder of spaces only counts as blank here, although exported() would pass it on
    // untrimmed.
    m_export->setEnabled(!m_folder->text().trimmed().isEmpty() &&
                         !m_name->text().trimmed().isEmpty() && problem.isEmpty() && anyOutput);
}

} // namespace ui
