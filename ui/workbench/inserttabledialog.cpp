/*
 * Turns rows pasted or loaded from a file into a table section through street::check::ImportTable,
 * and shows the result before anything is inserted. Edits to the source or header restart a
 * single-shot timer. Only its timeout, or a direct call from insert() or loadFile(), runs
 * refreshPreview(), which imports again into m_import. showImport() then only draws m_import into
 * the preview table, the dice label, the section box and the problems list, and decides whether
 * Insert is enabled. The detail-line fields call showImport() at once, since they change no row.
 * After accept(), the caller reads sectionText() and detailLine().
 */
#include "inserttabledialog.h"

#include "check/datafiletext.h"
#include "check/detaillineinsert.h"
#include "check/tablereach.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTextBlock>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {

namespace {

// How long typing must stop before the preview is worked out again.
constexpr int kPreviewPauseMs = 400;
// A file larger than this is no table to paste: reading it would only stall the preview.
constexpr qint64 kLargestSourceFile = 1 << 20;

// A monospaced, unwrapped text box in which Tab moves focus instead of typing a tab, so the dialog
// can be walked by keyboard.
QPlainTextEdit *TextBox(const char *objectName, const QString &accessibleName, QWidget *parent)
{
    auto *box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setAccessibleName(accessibleName);
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setTabChangesFocus(true);
    return box;
}

// A right-aligned cell holding a share as FormatPercent writes it. The preview uses it both for
// the share asked and for the chance given.
QTableWidgetItem *PercentItem(double share)
{
    auto *item = new QTableWidgetItem(QString::fromStdString(street::check::FormatPercent(share)));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

// Everything is built through the other constructor first. m_files is read only in loadFile(), so
// setting it afterwards is in time.
InsertTableDialog::InsertTableDialog(platform::FileDialogs &files, QWidget *parent)
    : InsertTableDialog(parent)
{
    m_files = &files;
}

InsertTableDialog::InsertTableDialog(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmInsertTable"));
    setWindowTitle(QStringLiteral("Insert Table"));
    resize(900, 600);

    m_header = new QLineEdit(this);
    m_header->setObjectName(QStringLiteral("txtImportHeader"));
    m_header->setAccessibleName(QStringLiteral("Header"));
    m_header->setPlaceholderText(QStringLiteral("[Gems]"));

    m_source = TextBox("txtImportSource", QStringLiteral("Rows to import"), this);
    m_source->setPlaceholderText(
        QStringLiteral("Paste rows in one of three forms:\n\n"
                       "1-3,Goblins\n4-6,Orcs\n\n"
                       "d8 Device\n1 A brass key\n2-3 A rusty lock\n...\n\n"
                       "Ruby ^3\nEmerald\nPearl"));
    auto *load = new QPushButton(QStringLiteral("&Load File..."), this);
    load->setObjectName(QStringLiteral("btnImportLoad"));
    load->setAccessibleName(QStringLiteral("Load the rows from a file"));
    // Load is not an auto-default button, so Enter in a field presses Insert, the default, and not
    // Load.
    load->setAutoDefault(false);
    connect(load, &QPushButton::clicked, this, &InsertTableDialog::loadFile);

    m_preview = new QTableWidget(0, 3, this);
    m_preview->setObjectName(QStringLiteral("tblImportPreview"));
    m_preview->setAccessibleName(QStringLiteral("Preview of the rows"));
    m_preview->setHorizontalHeaderLabels(
        {QStringLiteral("Row"), QStringLiteral("Asked"), QStringLiteral("Chance")});
    m_preview->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_preview->verticalHeader()->setVisible(false);
    // The preview is read-only: rows are changed in the source, never in the table.
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_preview->setTabKeyNavigation(false);

    m_dice = new QLabel(this);
    m_dice->setObjectName(QStringLiteral("lblImportDice"));
    m_dice->setTextInteractionFlags(Qt::TextSelectableByMouse);

    m_section = TextBox("txtImportSection", QStringLiteral("Section to insert"), this);
    m_section->setReadOnly(true);

    m_problems = new QListWidget(this);
    m_problems->setObjectName(QStringLiteral("lstImportProblems"));
    m_problems->setAccessibleName(QStringLiteral("Problems"));
    m_problems->setToolTip(QStringLiteral("Enter or a double-click goes to the problem's line."));
    // itemActivated comes from a double-click and from Enter alike, as the tooltip says.
    connect(m_problems, &QListWidget::itemActivated, this, &InsertTableDialog::showProblemLine);

    m_comment = new QCheckBox(
        QStringLiteral("Put a co&mment above it: where the rows came from, the shares asked"),
        this);
    m_comment->setObjectName(QStringLiteral("chkImportComment"));
    m_comment->setChecked(true);
    m_addDetail =
        new QCheckBox(QStringLiteral("Also add a &detail line that draws from it:"), this);
    m_addDetail->setObjectName(QStringLiteral("chkImportDetail"));
    m_detailLabel = new QLineEdit(this);
    m_detailLabel->setObjectName(QStringLiteral("txtImportDetailLabel"));
    m_detailLabel->setAccessibleName(QStringLiteral("Label of the detail line"));
    m_detailLabel->setPlaceholderText(QStringLiteral("Gem"));
    m_detailTypes = new QLineEdit(QStringLiteral("*"), this);
    m_detailTypes->setObjectName(QStringLiteral("txtImportDetailTypes"));
    m_detailTypes->setAccessibleName(QStringLiteral("Types of the detail line"));
    m_detailTypes->setToolTip(
        QStringLiteral("* for every building, or types parted by ; (Shop takes in \"Shop, "
                       "Pawnbroker\")"));
    m_detailLabel->setEnabled(false);
    m_detailTypes->setEnabled(false);
    // Turning the detail line on fills its label from the header with the brackets taken out, so
    // "[Gems]" gives "Gems". It does this only while the label is empty, so a typed label survives
    // toggling. The fields change no row, so showImport() is enough to judge the detail line and
    // Insert again.
    connect(m_addDetail, &QCheckBox::toggled, this, [this](bool on) {
        m_detailLabel->setEnabled(on);
        m_detailTypes->setEnabled(on);
        if (on && m_detailLabel->text().isEmpty()) // the table's name, as a first guess
            m_detailLabel->setText(m_header->text().remove(u'[').remove(u']'));
        showImport();
    });
    connect(m_detailLabel, &QLineEdit::textChanged, this, &InsertTableDialog::showImport);
    connect(m_detailTypes, &QLineEdit::textChanged, this, &InsertTableDialog::showImport);
    auto *labelName = new QLabel(QStringLiteral("La&bel:"), this);
    labelName->setBuddy(m_detailLabel);
    auto *typesName = new QLabel(QStringLiteral("&Types:"), this);
    typesName->setBuddy(m_detailTypes);
    auto *detailRow = new QHBoxLayout;
    detailRow->addWidget(m_addDetail);
    detailRow->addWidget(labelName);
    detailRow->addWidget(m_detailLabel, 1);
    detailRow->addWidget(typesName);
    detailRow->addWidget(m_detailTypes, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_insert = buttons->addButton(QStringLiteral("&Insert"), QDialogButtonBox::AcceptRole);
    m_insert->setObjectName(QStringLiteral("btnInsert"));
    m_insert->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
    connect(m_insert, &QPushButton::clicked, this, &InsertTableDialog::insert);
    // Only rejected is connected. The Insert button accepts only through insert(), never through
    // the box's accepted signal, so an Insert that is no longer allowed cannot close the dialog.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *header = new QFormLayout;
    header->addRow(QStringLiteral("&Header:"), m_header);

    auto *sourceLabel = new QLabel(QStringLiteral("&Rows (a CSV, a list from a book, or one "
                                                  "entry a line):"),
                                   this);
    sourceLabel->setBuddy(m_source);
    auto *sourceColumn = new QVBoxLayout;
    sourceColumn->addWidget(sourceLabel);
    sourceColumn->addWidget(m_source);
    sourceColumn->addWidget(load, 0, Qt::AlignLeft);

    auto *previewLabel = new QLabel(QStringLiteral("Pre&view:"), this);
    previewLabel->setBuddy(m_preview);
    auto *sectionLabel = new QLabel(QStringLiteral("&Section:"), this);
    sectionLabel->setBuddy(m_section);
    auto *previewColumn = new QVBoxLayout;
    previewColumn->addWidget(previewLabel);
    previewColumn->addWidget(m_preview, 3);
    previewColumn->addWidget(m_dice);
    previewColumn->addWidget(sectionLabel);
    previewColumn->addWidget(m_section, 2);

    auto *columns = new QHBoxLayout;
    columns->addLayout(sourceColumn, 1);
    columns->addLayout(previewColumn, 1);

    auto *problemsLabel = new QLabel(QStringLiteral("&Problems:"), this);
    problemsLabel->setBuddy(m_problems);
    // The problems list is capped at about six lines of text, so the preview and the source keep
    // most of the height.
    m_problems->setMaximumHeight(fontMetrics().height() * 6);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(header);
    layout->addLayout(columns, 1);
    layout->addWidget(problemsLabel);
    layout->addWidget(m_problems);
    layout->addWidget(m_comment);
    layout->addLayout(detailRow);
    layout->addWidget(buttons);

    // Tab walks the fields in the order they are laid out, top to bottom and left to right.
    setTabOrder(m_header, m_source);
    setTabOrder(m_source, load);
    setTabOrder(load, m_preview);
    setTabOrder(m_preview, m_section);
    setTabOrder(m_section, m_problems);
    setTabOrder(m_problems, m_comment);
    setTabOrder(m_comment, m_addDetail);
    setTabOrder(m_addDetail, m_detailLabel);
    setTabOrder(m_detailLabel, m_detailTypes);
    setTabOrder(m_detailTypes, m_insert); // the button box orders its own buttons

    m_pause = new QTimer(this);
    m_pause->setSingleShot(true);
    m_pause->setInterval(kPreviewPauseMs);
    connect(m_pause, &QTimer::timeout, this, &InsertTableDialog::refreshPreview);
    // Each keystroke restarts the timer, so the import runs once, kPreviewPauseMs after typing
    // stops, not on every change.
    connect(m_source, &QPlainTextEdit::textChanged, m_pause, qOverload<>(&QTimer::start));
    connect(m_header, &QLineEdit::textChanged, m_pause, qOverload<>(&QTimer::start));

    // Runs once at the start so the empty state is drawn: "Dice: none yet", no rows, and Insert
    // disabled because an empty import has no section.
    refreshPreview();
}

QString InsertTableDialog::sectionText() const
{
    // The comment, when asked for, goes straight before the section. Both come from the last
    // import, so this reads what the preview showed when Insert was pressed.
    return QString::fromStdString((m_comment->isChecked() ? m_import.comment : std::string()) +
                                  m_import.section);
}

std::optional<InsertTableDialog::DetailLineAsked> InsertTableDialog::detailLine() const
{
    if (!m_addDetail->isChecked())
        return std::nullopt;
    // The header is passed as typed, brackets and all. detailLineProblem() and the workbench plan
    // with the same three values.
    return DetailLineAsked{m_detailLabel->text(), m_detailTypes->text(), m_header->text()};
}

std::optional<QString> InsertTableDialog::detailLineProblem() const
{
    // With no section yet there is nothing to draw from, so the detail line is not judged. The
    // empty section already holds Insert back.
    if (!m_addDetail->isChecked() || m_import.section.empty())
        return std::nullopt;
    // Planned into no text: only the label and types are weighed here.
    const auto planned = street::check::PlanDetailLine({}, m_detailLabel->text().toStdString(),
                                                       m_detailTypes->text().toStdString(),
                                                       m_header->text().toStdString());
    // PlanDetailLine gives either a plan or a reason held as a string, and only the reason matters
    // here.
    if (const auto *why = std::get_if<std::string>(&planned))
        return QString::fromStdString(*why);
    return std::nullopt;
}

void InsertTableDialog::refreshPreview()
{
    // Stopped because insert() and loadFile() call this directly; a timeout still pending would
    // import the same text a second time.
    m_pause->stop();
    // Whitespace alone counts as empty, and an empty TableImport has no rows, problems, dice or
    // section.
    const QString source = m_source->toPlainText();
    // Nothing pasted yet is nothing to complain of.
    m_import = source.trimmed().isEmpty()
                   ? street::check::TableImport{}
                   : street::check::ImportTable(
                         source.toStdString(), m_header->text().toStdString(),
                         m_origin.isEmpty() ? std::string("rows pasted") : m_origin.toStdString());
    showImport();
}

void InsertTableDialog::showImport()
{
    // Setting the row count drops the rows left over from a longer import. Each remaining row gets
    // new items, which replace the old ones.
    m_preview->setRowCount(static_cast<int>(m_import.rows.size()));
    for (int row = 0; row < m_preview->rowCount(); ++row) {
        const street::check::ImportedRow &imported = m_import.rows[static_cast<std::size_t>(row)];
        m_preview->setItem(row, 0, new QTableWidgetItem(QString::fromStdString(imported.text)));
        m_preview->setItem(row, 1, PercentItem(imported.asked));
        m_preview->setItem(row, 2, PercentItem(imported.chance));
    }
    m_dice->setText(m_import.dice.empty()
                        ? QStringLiteral("Dice: none yet")
                        : QStringLiteral("Dice: %1").arg(QString::fromStdString(m_import.dice)));
    m_section->setPlainText(QString::fromStdString(m_import.section));

    m_problems->clear();
    // The problems, then what the section leaves out: the notes do not hold Insert back.
    for (const auto *findings : {&m_import.problems, &m_import.notes}) {
        for (const street::check::Finding &problem : *findings) {
            const QString message = QString::fromStdString(problem.message);
            auto *item = new QListWidgetItem(
                problem.line > 0 ? QStringLiteral("Line %1: %2").arg(problem.line).arg(message)
                                 : message,
                m_problems);
            // The line goes into Qt::UserRole for showProblemLine(). A line of 0 means the finding
            // has none, and such an item reads without the "Line" prefix.
            item->setData(Qt::UserRole, problem.line);
            // Only notes get the warning icon. Problems show without one, and only problems
            // disable Insert.
            if (findings == &m_import.notes)
                item->setIcon(style()->standardIcon(QStyle::SP_MessageBoxWarning));
        }
    }
    const std::optional<QString> detailProblem = detailLineProblem();
    // Added without a line, so activating this item moves nowhere.
    if (detailProblem)
        m_problems->addItem(*detailProblem);
    // Insert needs a section, no problems and a detail line that can be written; notes never block
    // it.
    m_insert->setEnabled(m_import.problems.empty() && !m_import.section.empty() && !detailProblem);
}

void InsertTableDialog::insert()
{
    // Typing may not have paused yet: insert what the source reads as now.
    if (m_pause->isActive())
        refreshPreview();
    // After a forced refresh the button's state is current again. If the text just taken in has a
    // problem, the dialog stays open on it.
    if (m_insert->isEnabled())
        accept();
}

void InsertTableDialog::loadFile()
{
    // Qt's own file dialog is used when none was given at construction; it lives only for this
    // call.
    platform::QtFileDialogs qtFiles;
    platform::FileDialogs &files = m_files != nullptr ? *m_files : qtFiles;
    platform::FileDialogRequest request;
    request.title = QStringLiteral("Load Table");
    request.filterDescription = QStringLiteral("Tables and lists");
    request.filterPattern = QStringLiteral("*.csv *.tsv *.txt *.md");
    const std::optional<QString> path = files.openFile(this, request);
    if (!path)
        return;
    QFile file(*path);
    QString failure;
    if (!file.open(QIODevice::ReadOnly))
        failure = file.errorString();
    else if (file.size() > kLargestSourceFile)
        failure = QStringLiteral("it is larger than 1 MiB, too large for a table");
    // On failure the source and preview keep what they held. The reason is shown alone in the
    // problems list, and Insert stays disabled until the next refresh.
    if (!failure.isEmpty()) {
        m_problems->clear();
        m_problems->addItem(QStringLiteral("Cannot read %1: %2").arg(*path, failure));
        m_insert->setEnabled(false);
        return;
    }
    const QByteArray bytes = file.readAll();
    // Only the file name, not its folder, goes into the origin that the comment above the section
    // reports.
    m_origin = QFileInfo(*path).fileName();
    // Each line as the importer reads it: a file may hold lines of UTF-8 and of Windows-1252.
    m_source->setPlainText(QString::fromStdString(
        street::check::DecodeDataFile(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))
            .text));
    refreshPreview();
}

void InsertTableDialog::showProblemLine(QListWidgetItem *item)
{
    const int line = item->data(Qt::UserRole).toInt();
    const QTextBlock block = m_source->document()->findBlockByNumber(line - 1);
    if (line <= 0 || !block.isValid())
        return;
    QTextCursor cursor(block);
    m_source->setTextCursor(cursor);
    // The line is centred so it is in view, and focus moves to the source so the user can correct
    // it straight away.
    m_source->centerCursor();
    m_source->setFocus();
}

} // namespace ui
