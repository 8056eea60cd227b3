/*
 * Runs the data-file editor window: a text editor with highlighting and find, a findings list, a
 * pane of sample draws, and File, Edit and Table menus. Each edit bumps a revision and restarts a
 * single-shot timer. When the timer fires, the text is encoded and checked on a pool thread, and
 * the result is posted back to the window's thread. There takeCheck keeps it only if no edit has
 * come since. Saving encodes the text and sends files with no path, or lying in the program
 * folder, to a per-user data folder. It then tells the saved hook whether the ward names and map
 * rows a load sees have changed. showText resets all per-file state whenever a text is shown.
 */
#include "workbench.h"

#include "check/tablereach.h"
#include "dataeditor.h"
#include "datahighlighter.h"
#include "findbar.h"
#include "inserttabledialog.h"
#include "menuitem.h"
#include "output/pendingfile.h"
#include "platform/filedialogs.h"
#include "platform/messageboxes.h"
#include "street/datafilereader.h"
#include "street/failure.h"
#include "street/newdatafile.h"
#include "street/reports.h"
#include "street/sampledraws.h"
#include "street/streetdatareader.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTextBlock>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {

namespace {

using street::check::Finding;

// Ten draws for each Try, as the Try button's tooltip says.
constexpr int kDraws = 10;
const QString kNewFileName = QStringLiteral("new-city.dat");

// Adds a plain s for any count but one: "1 error", "0 errors", "3 warnings".
QString Count(std::size_t count, const char *one)
{
    return QStringLiteral("%1 %2%3")
        .arg(count)
        .arg(QLatin1String(one))
        .arg(count == 1 ? QString() : QStringLiteral("s"));
}

// The ward names and map rows the file's bytes give a load, or why they give none: what a save
// must load again when it changes them.
std::vector<std::string> StreetDataOf(std::string_view bytes, const std::string &path)
{
    // A failure ends the list with its description, so a file that starts or stops failing
    // compares as changed.
    std::vector<std::string> read;
    try {
        street::DataFileReader file(bytes, path);
        street::ReadStreetData(
            file, {[&](int, const std::string &name, int) { read.push_back("name " + name); },
                   [&](int, const std::string &row, int) { read.push_back("row " + row); }});
    } catch (const street::Failure &failure) {
        read.push_back(failure.description());
    }
    return read;
}

} // namespace

Workbench::Workbench(platform::FileDialogs &files, platform::MessageBoxes &messages,
                     QString programFolder, SavedHook saved, QWidget *parent)
    : QMainWindow(parent, Qt::Window), m_files(files), m_messages(messages),
      m_programFolder(std::move(programFolder)), m_saved(std::move(saved))
{
    setObjectName(QStringLiteral("frmWorkbench"));
    resize(900, 680);

    m_editor = new DataEditor(this);
    m_editor->setObjectName(QStringLiteral("txtDataFile"));
    m_highlighter = new DataHighlighter(m_editor->document());
    m_findBar = new FindBar(*m_editor, this);
    m_checkTimer = new QTimer(this);
    // Single-shot: each edit restarts the wait, so a check starts only after typing pauses for
    // kCheckPauseMs.
    m_checkTimer->setSingleShot(true);
    m_checkTimer->setInterval(kCheckPauseMs);
    connect(m_checkTimer, &QTimer::timeout, this, &Workbench::startCheck);
    connect(m_editor, &QPlainTextEdit::textChanged, this, &Workbench::textEdited);
    // The document's modified flag drives the [*] in the window title.
    connect(m_editor->document(), &QTextDocument::modificationChanged, this,
            &QWidget::setWindowModified);

    auto *top = new QWidget(this);
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->setSpacing(0);
    topLayout->addWidget(m_editor);
    topLayout->addWidget(m_findBar);
    auto *splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(top);
    splitter->addWidget(buildPanes());
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    statusBar()->addPermanentWidget(m_summary);
    buildMenus();
    // Starts on the new-file text, so the editor never opens empty.
    newFile();
}

QWidget *Workbench::buildPanes()
{
    m_tabs = new QTabWidget(this);
    m_findings = new QListWidget(m_tabs);
    m_findings->setObjectName(QStringLiteral("lstFindings"));
    m_findings->setAccessibleName(QStringLiteral("Findings"));
    connect(m_findings, &QListWidget::itemActivated, this, &Workbench::goToFinding);
    connect(m_findings, &QListWidget::itemDoubleClicked, this, &Workbench::goToFinding);
    m_tabs->addTab(m_findings, QStringLiteral("&Findings"));

    auto *tryPane = new QWidget(m_tabs);
    auto *tryButton = new QPushButton(QStringLiteral("&Try"), tryPane);
    tryButton->setObjectName(QStringLiteral("btnTry"));
    tryButton->setToolTip(QStringLiteral("Ten draws from the table under the cursor (Ctrl+T)"));
    auto *againButton = new QPushButton(QStringLiteral("Try &Again"), tryPane);
    againButton->setObjectName(QStringLiteral("btnTryAgain"));
    m_tried = new QPlainTextEdit(tryPane);
    m_tried->setObjectName(QStringLiteral("txtTry"));
    m_tried->setAccessibleName(QStringLiteral("Draws tried"));
    m_tried->setReadOnly(true);
    m_tried->setLineWrapMode(QPlainTextEdit::NoWrap);
    connect(tryButton, &QPushButton::clicked, this, [this] { tryDraws(m_editor->cursorLine()); });
    connect(againButton, &QPushButton::clicked, this,
            [this] { tryDraws(m_triedLine ? m_triedLine : m_editor->cursorLine()); });
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(tryButton);
    buttons->addWidget(againButton);
    buttons->addStretch();
    auto *tryLayout = new QVBoxLayout(tryPane);
    tryLayout->setContentsMargins(2, 2, 2, 2);
    tryLayout->addLayout(buttons);
    tryLayout->addWidget(m_tried);
    m_tabs->addTab(tryPane, QStringLiteral("T&ry"));
    return m_tabs;
}

void Workbench::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    connect(AddMenuItem(*file, QStringLiteral("&New Data File..."), "mnuWorkbenchNew",
                        {QKeySequence(Qt::CTRL | Qt::Key_N)}),
            &QAction::triggered, this, [this] {
                // A cancelled or failed save leaves the current text in place.
                if (mayDiscard())
                    newFile();
            });
    connect(AddMenuItem(*file, QStringLiteral("&Save"), "mnuWorkbenchSave",
                        {QKeySequence(Qt::CTRL | Qt::Key_S)}),
            &QAction::triggered, this, &Workbench::save);
    connect(AddMenuItem(*file, QStringLiteral("Save &As..."), "mnuWorkbenchSaveAs",
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}),
            &QAction::triggered, this, [this] {
                // A new file is offered the user data folder under the default name. A bundled
                // file keeps its name but is offered the user data folder instead of the program
                // folder.
                const QFileInfo at(m_path.isEmpty() ? userDataFolder() + u'/' + kNewFileName
                                                    : m_path);
                saveAs(isBundled(m_path) ? userDataFolder() : at.absolutePath(), at.fileName());
            });
    file->addSeparator();
    connect(AddMenuItem(*file, QStringLiteral("&Close"), "mnuWorkbenchClose",
                        {QKeySequence(Qt::CTRL | Qt::Key_W)}),
            &QAction::triggered, this, &QWidget::close);

    QMenu *edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    QAction *undo = AddMenuItem(*edit, QStringLiteral("&Undo"), "mnuWorkbenchUndo",
                                {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QAction *redo = AddMenuItem(
        *edit, QStringLiteral("&Redo"), "mnuWorkbenchRedo",
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // Both start disabled, and the editor's undoAvailable and redoAvailable signals switch them
    // from then on.
    undo->setEnabled(false);
    redo->setEnabled(false);
    connect(undo, &QAction::triggered, m_editor, &QPlainTextEdit::undo);
    connect(redo, &QAction::triggered, m_editor, &QPlainTextEdit::redo);
    connect(m_editor, &QPlainTextEdit::undoAvailable, undo, &QAction::setEnabled);
    connect(m_editor, &QPlainTextEdit::redoAvailable, redo, &QAction::setEnabled);
    edit->addSeparator();
    connect(AddMenuItem(*edit, QStringLiteral("Cu&t"), "mnuWorkbenchCut",
                        QKeySequence::keyBindings(QKeySequence::Cut)),
            &QAction::triggered, m_editor, &QPlainTextEdit::cut);
    connect(AddMenuItem(*edit, QStringLiteral("&Copy"), "mnuWorkbenchCopy",
                        QKeySequence::keyBindings(QKeySequence::Copy)),
            &QAction::triggered, m_editor, &QPlainTextEdit::copy);
    connect(AddMenuItem(*edit, QStringLiteral("&Paste"), "mnuWorkbenchPaste",
                        QKeySequence::keyBindings(QKeySequence::Paste)),
            &QAction::triggered, m_editor, &QPlainTextEdit::paste);
    edit->addSeparator();
    connect(AddMenuItem(*edit, QStringLiteral("&Find..."), "mnuWorkbenchFind",
                        {QKeySequence(Qt::CTRL | Qt::Key_F)}),
            &QAction::triggered, m_findBar, &FindBar::open);
    connect(AddMenuItem(*edit, QStringLiteral("Find &Next"), "mnuWorkbenchFindNext",
                        {QKeySequence(Qt::Key_F3)}),
            &QAction::triggered, m_findBar, &FindBar::findNext);
    connect(AddMenuItem(*edit, QStringLiteral("Find Pre&vious"), "mnuWorkbenchFindPrevious",
                        {QKeySequence(Qt::SHIFT | Qt::Key_F3)}),
            &QAction::triggered, m_findBar, &FindBar::findPrevious);
    connect(AddMenuItem(*edit, QStringLiteral("&Go to Line..."), "mnuWorkbenchGoToLine",
                        {QKeySequence(Qt::CTRL | Qt::Key_L)}),
            &QAction::triggered, this, &Workbench::goToLine);
    edit->addSeparator();
    connect(AddMenuItem(*edit, QStringLiteral("&Insert Table..."), "mnuWorkbenchInsertTable"),
            &QAction::triggered, this, &Workbench::insertTable);

    QMenu *table = menuBar()->addMenu(QStringLiteral("&Table"));
    connect(AddMenuItem(*table, QStringLiteral("&Try"), "mnuWorkbenchTry",
                        {QKeySequence(Qt::CTRL | Qt::Key_T)}),
            &QAction::triggered, this, [this] { tryDraws(m_editor->cursorLine()); });
    connect(AddMenuItem(*table, QStringLiteral("Next &Finding"), "mnuWorkbenchNextFinding",
                        {QKeySequence(Qt::Key_F8)}),
            &QAction::triggered, this, &Workbench::nextFinding);
}

QString Workbench::userDataFolder()
{
    // The per-user folder where new and bundled files are saved; it may not exist yet, so saveAs
    // makes it first.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/orvane");
}

bool Workbench::hasUnsavedChanges() const
{
    return m_editor->document()->isModified();
}

void Workbench::newFile()
{
    showText(street::NewDataFileText(), {}, QString());
}

void Workbench::openFile(const QString &path)
{
    // Opening the file already shown does nothing, and so does opening any file while the text has
    // unsaved changes.
    if (path == m_path || hasUnsavedChanges())
        return;
    try {
        const std::string bytes =
            street::DataFileReader::ReadAll(QFile::encodeName(path).toStdString());
        DataFileText decoded = DecodeDataFile(bytes);
        showText(decoded.text, decoded.form, path);
    } catch (const street::Failure &failure) {
        m_messages.show(this, QString::fromStdString(street::ErrorReport(failure.description())),
                        platform::MessageIcon::None);
    }
}

void Workbench::showText(const std::string &text, DataFileForm form, const QString &path)
{
    m_path = path;
    m_form = form;
    // setPlainText fires textChanged, which schedules a check of the new text. The modified flag
    // is cleared after it, so a freshly shown file is not counted as changed.
    m_editor->setPlainText(QString::fromStdString(text));
    m_editor->document()->setModified(false);
    m_editor->setMarks({});
    m_editor->setOdds({});
    m_findings->clear();
    m_tried->clear();
    // 0 means no line has been tried yet, which Try Again reads as "use the cursor line".
    m_triedLine = 0;
    updateTitle();
}

void Workbench::updateTitle()
{
    const QString name = m_path.isEmpty() ? kNewFileName : QFileInfo(m_path).fileName();
    setWindowTitle(QStringLiteral("%1[*] \u2013 Orvane Data File").arg(name));
}

std::string Workbench::editorText() const
{
    // The raw text keeps a no-break space a no-break space; paragraphs are its lines.
    QString text = m_editor->document()->toRawText();
    // toRawText separates blocks with QChar::ParagraphSeparator, and each becomes a newline here.
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text.toStdString();
}

std::string Workbench::currentBytes() const
{
    return EncodeDataFile(editorText(), m_form).bytes;
}

QString Workbench::checkedPath() const
{
    // A new file is checked and tried as if it lay in the user data folder under the default name.
    return m_path.isEmpty() ? userDataFolder() + u'/' + kNewFileName : m_path;
}

bool Workbench::isBundled(const QString &path) const
{
    // Bundled means the file sits directly in the program folder; an empty path is never bundled.
    return !path.isEmpty() && QFileInfo(path).absoluteDir() == QDir(m_programFolder);
}

bool Workbench::save()
{
    if (m_path.isEmpty())
        return saveAs(userDataFolder(), kNewFileName);
    // A bundled file is never written over: its copy goes to the user data folder under the same
    // name, through the save dialog.
    if (isBundled(m_path))
        return saveAs(userDataFolder(), QFileInfo(m_path).fileName());
    return writeTo(m_path);
}

bool Workbench::saveAs(const QString &folder, const QString &name)
{
    // Made first so the save dialog can open in it.
    QDir().mkpath(folder);
    const std::optional<QString> chosen = m_files.saveFile(
        this, {QStringLiteral("Save Data File As"), name, QStringLiteral("Text Files (*.dat)"),
               QStringLiteral("*.dat"), folder, QStringLiteral("dat")});
    // A cancelled dialog gives false without writing.
    return chosen && writeTo(*chosen);
}

bool Workbench::writeTo(const QString &path)
{
    const DataFileBytes encoded = EncodeDataFile(editorText(), m_form);
    const std::string file = QFile::encodeName(path).toStdString();
    std::vector<std::string> before;
    // Only a save over the file already shown compares street data before and after; saving to
    // another path always reports a change.
    const bool samePath = path == m_path;
    if (samePath) {
        try {
            // The bytes on disk are read before they are overwritten, so the comparison is with
            // the file as it stood.
            before = StreetDataOf(street::DataFileReader::ReadAll(file), file);
        } catch (const street::Failure &) {
            // a file gone since it was opened: written anew
        }
    }
    try {
        output::SaveBytes(path, encoded.bytes);
    } catch (const street::Failure &failure) {
        m_messages.show(this,
                        QString::fromStdString(street::SaveErrorReport(failure.description())),
                        platform::MessageIcon::Exclamation);
        return false;
    }
    // When the text needed UTF-8, the form switches to it, so later saves keep that encoding.
    if (encoded.madeUtf8)
        m_form.encoding = street::TextEncoding::Utf8;
    m_path = path;
    m_editor->document()->setModified(false);
    updateTitle();
    statusBar()->showMessage(
        encoded.madeUtf8
            ? QStringLiteral("Saved %1 as UTF-8: the text holds characters Windows-1252 has not")
                  .arg(path)
            : QStringLiteral("Saved %1").arg(path),
        10000);
    // The second argument says whether a load would now read other ward names or map rows. Editing
    // only a table leaves both lists equal and gives false.
    m_saved(path, !samePath || StreetDataOf(encoded.bytes, file) != before);
    return true;
}

bool Workbench::mayDiscard()
{
    if (!hasUnsavedChanges())
        return true;
    const QString name = m_path.isEmpty() ? kNewFileName : QFileInfo(m_path).fileName();
    // Save gives false when cancelled or failed, and that keeps the text in the window.
    switch (m_messages.askAboutChanges(
        this,
        QStringLiteral("The data file %1 has changes that are not saved. Save them?").arg(name))) {
    case platform::UnsavedChanges::Save:
        return save();
    case platform::UnsavedChanges::Discard:
        return true;
    case platform::UnsavedChanges::Cancel:
        return false;
    }
    return false;
}

void Workbench::closeEvent(QCloseEvent *event)
{
    // Cancel or a failed save keeps the window open. After Discard the edits are still in the
    // editor, hence the reset below.
    if (!mayDiscard())
        return event->ignore();
    // What was discarded is not kept: the next opening reads the file again.
    if (hasUnsavedChanges())
        newFile();
    event->accept();
}

void Workbench::textEdited()
{
    // The revision tags each check, so only the result for the latest text is shown.
    ++m_revision;
    m_checkTimer->start();
}

void Workbench::startCheck()
{
    // QPointer lets a result that arrives after the window is gone be dropped instead of used.
    QPointer<Workbench> self(this);
    // The text is encoded and the path fixed here on the window's thread, and the worker gets its
    // own copies of both.
    QThreadPool::globalInstance()->start([self, revision = m_revision, bytes = currentBytes(),
                                          path = QFile::encodeName(checkedPath()).toStdString()] {
        TextCheck check = CheckText(bytes, path);
        // Delivered on the window's thread, where the pointer can be trusted.
        QMetaObject::invokeMethod(
            qApp,
            [self, revision, check = std::move(check)] {
                if (self)
                    self->takeCheck(revision, check);
            },
            Qt::QueuedConnection);
    });
}

void Workbench::takeCheck(quint64 revision, const TextCheck &check)
{
    if (revision != m_revision)
        return; // the text was edited since: its own check is on the way
    // Findings on one line merge into one mark. It counts as an error if any of them is, and its
    // messages are joined one per line.
    std::map<int, DataEditor::Mark> marks;
    m_findings->clear();
    std::size_t errors = 0;
    for (const Finding &finding : check.findings) {
        const bool error = finding.severity == Finding::Severity::Error;
        errors += error;
        const QString message = QString::fromStdString(finding.message);
        DataEditor::Mark &mark = marks[finding.line];
        mark.error = mark.error || error;
        mark.message += (mark.message.isEmpty() ? QString() : QStringLiteral("\n")) + message;
        auto *item = new QListWidgetItem(
            style()->standardIcon(error ? QStyle::SP_MessageBoxCritical
                                        : QStyle::SP_MessageBoxWarning),
            QStringLiteral("Line %1: %2").arg(finding.line).arg(message), m_findings);
        // Each item keeps its line for goToFinding and nextFinding.
        item->setData(Qt::UserRole, finding.line);
    }
    m_editor->setMarks(std::move(marks));

    std::map<int, DataEditor::Odds> odds;
    for (const auto &[line, chance] : check.odds) {
        const QString percent = QString::fromStdString(street::check::FormatPercent(chance.chance));
        // A noRow entry shows "no row" with its percent, and a zero chance shows "never". Both are
        // flagged, while any other chance shows just its percent.
        if (chance.noRow)
            odds[line] = {QStringLiteral("no row %1").arg(percent), true};
        else if (chance.chance == 0)
            odds[line] = {QStringLiteral("never"), true};
        else
            odds[line] = {percent, false};
    }
    m_editor->setOdds(std::move(odds));
    m_highlighter->setReading(check.lines);

    // Every finding that is not an error counts as a warning, so 5 findings with 2 errors read "2
    // errors, 3 warnings".
    const std::size_t warnings = check.findings.size() - errors;
    m_summary->setText(
        check.findings.empty()
            ? QStringLiteral("No problems found")
            : QStringLiteral("%1, %2").arg(Count(errors, "error"), Count(warnings, "warning")));
}

void Workbench::goToFinding(QListWidgetItem *item)
{
    m_editor->goToLine(item->data(Qt::UserRole).toInt());
}

void Workbench::nextFinding()
{
    const int from = m_editor->cursorLine();
    // Takes the first item, in list order, whose line is past the cursor. With none, it wraps
    // round to the first item, and an empty list does nothing.
    for (int row = 0; row < m_findings->count(); ++row)
        if (m_findings->item(row)->data(Qt::UserRole).toInt() > from) {
            m_findings->setCurrentRow(row);
            return goToFinding(m_findings->item(row));
        }
    if (m_findings->count() > 0) { // round to the first
        m_findings->setCurrentRow(0);
        goToFinding(m_findings->item(0));
    }
}

void Workbench::goToLine()
{
    bool chosen = false;
    // Lines run from 1 to the editor's block count, and the dialog starts at the cursor line.
    const int line =
        QInputDialog::getInt(this, QStringLiteral("Go to Line"), QStringLiteral("&Line:"),
                             m_editor->cursorLine(), 1, m_editor->blockCount(), 1, &chosen);
    if (chosen)
        m_editor->goToLine(line);
}

void Workbench::tryDraws(int line)
{
    m_triedLine = line;
    const std::string bytes = currentBytes();
    // Each Try draws with a fresh 64-bit seed, so Try Again gives new draws from the same table.
    const street::SampleDraws drawn =
        street::DrawSamples(bytes, QFile::encodeName(checkedPath()).toStdString(), line, kDraws,
                            QRandomGenerator::global()->generate64());
    QStringList shown;
    const QString title = QString::fromStdString(drawn.title);
    // An empty title means no table was found. A table with neither draws nor reports gives no
    // draws, and the message for [Details] says where to put the cursor instead.
    if (drawn.title.empty())
        shown << QStringLiteral("No table lies at or above line %1.").arg(line);
    else if (drawn.draws.empty() && drawn.reports.empty())
        shown << (drawn.title == "[Details]"
                      ? QStringLiteral("Put the cursor on a line of [Details] to try its detail.")
                      : QStringLiteral("%1 is read, never drawn from.").arg(title));
    else if (!drawn.draws.empty())
        shown << QStringLiteral("%1 draws from %2, line %3:")
                     .arg(drawn.draws.size())
                     .arg(title)
                     .arg(line);
    for (std::size_t draw = 0; draw < drawn.draws.size(); ++draw)
        shown << QStringLiteral("%1. %2").arg(draw + 1).arg(
            QString::fromStdString(drawn.draws[draw]));
    // Each report is set off from what comes before by a blank line.
    for (const std::string &report : drawn.reports)
        shown << QString() << QString::fromStdString(report);
    m_tried->setPlainText(shown.join(u'\n'));
    // Switches to the Try pane, the second tab buildPanes adds.
    m_tabs->setCurrentIndex(1);
}

void Workbench::insertTable() {}

} // namespace ui
