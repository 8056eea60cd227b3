#include "datafilecheckwindow.h"

#include "check/datafilecheck.h"
#include "check/tableodds.h"
#include "output/foundryrolltables.h"
#include "platform/filedialogs.h"
#include "platform/messageboxes.h"
#include "street/failure.h"
#include "street/reports.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ui {

DataFileCheckWindow::DataFileCheckWindow(platform::FileDialogs &files,
                                         platform::MessageBoxes &messages, QWidget *parent)
    : QDialog(parent), m_files(files), m_messages(messages)
{
    setObjectName(QStringLiteral("frmDataFileCheck"));
    setWindowTitle(QStringLiteral("Check Data File"));
    resize(640, 360);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    m_summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_findings = new QTreeWidget(this);
    m_findings->setObjectName(QStringLiteral("lstFindings"));
    m_findings->setAccessibleName(QStringLiteral("Findings"));
    m_findings->setRootIsDecorated(false);
    m_findings->setHeaderLabels(
        {QStringLiteral("Severity"), QStringLiteral("Line"), QStringLiteral("Message")});
    m_findings->header()->setSectionResizeMode(2, QHeaderView::Stretch);
    m_findings->setToolTip(QStringLiteral("Double-click a finding to copy its file and line."));
    connect(m_findings, &QTreeWidget::itemDoubleClicked, this, &DataFileCheckWindow::copyPlace);
    connect(m_findings, &QTreeWidget::itemActivated, this, &DataFileCheckWindow::copyPlace);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    QPushButton *exportTables = buttons->addButton(QStringLiteral("Export Tables for &Foundry..."),
                                                   QDialogButtonBox::ActionRole);
    exportTables->setObjectName(QStringLiteral("cmdExportTables"));
    exportTables->setAutoDefault(false);
    connect(exportTables, &QPushButton::clicked, this, &DataFileCheckWindow::exportTables);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_findings);
    layout->addWidget(buttons);
}

void DataFileCheckWindow::check(const QString &path)
{
    m_path = path;
    const std::vector<street::check::Finding> findings =
        street::check::CheckDataFile(QFile::encodeName(path).toStdString());

    m_findings->clear();
    for (const street::check::Finding &finding : findings) {
        auto *item = new QTreeWidgetItem(m_findings);
        item->setText(0, finding.severity == street::check::Finding::Severity::Error
                             ? QStringLiteral("error")
                             : QStringLiteral("warning"));
        item->setData(1, Qt::DisplayRole, finding.line);
        item->setText(2, QString::fromStdString(finding.message));
        item->setToolTip(2, item->text(2));
    }
    m_findings->resizeColumnToContents(0);
    m_findings->resizeColumnToContents(1);
    m_summary->setText(findings.empty()
                           ? QStringLiteral("No problems found in %1").arg(path)
                           : QStringLiteral("%1 %2 in %3")
                                 .arg(findings.size())
                                 .arg(findings.size() == 1 ? QStringLiteral("finding")
                                                           : QStringLiteral("findings"))
                                 .arg(path));
}

void DataFileCheckWindow::copyPlace(QTreeWidgetItem *item)
{
    QGuiApplication::clipboard()->setText(
        QStringLiteral("%1:%2").arg(m_path, item->data(1, Qt::DisplayRole).toString()));
}

void DataFileCheckWindow::exportTables()
{
    const std::optional<QString> folder =
        m_files.chooseFolder(this, QStringLiteral("Export Tables for Foundry"), QDir::homePath());
    if (!folder)
        return;
    try {
        // Sections that cannot be worked out are listed above as findings and left out.
        output::SaveFilesTogether(output::FoundryRollTableFiles(
            *folder, street::check::OddsOfTables(QFile::encodeName(m_path).toStdString())));
    } catch (const street::Failure &failure) {
        m_messages.show(this,
                        QString::fromStdString(street::SaveErrorReport(failure.description())),
                        platform::MessageIcon::None);
    }
}

} // namespace ui
