/*
 * The data-file editing window: a DataEditor above a find bar, with the findings list and the Try
 * pane in tabs below and menus over both. Every edit bumps m_revision and restarts a single-shot
 * timer. When typing pauses, startCheck() checks a copy of the file's bytes on the thread pool and
 * posts the result back. takeCheck() applies it only if no edit came since, turning findings into
 * editor marks, the list and the summary, and section odds into notes beside the lines.
 * WorkbenchFile holds the path and does the reading, saving and discard question. showText()
 * resets every view whenever a new text comes in.
 */
#include "workbench.h"

#include "check/detaillineinsert.h"
#include "check/tablereach.h"
#include "dataeditor.h"
#include "datahighlighter.h"
#include "findbar.h"
#include "findingslist.h"
#include "inserttabledialog.h"
#include "street/newdatafile.h"
#include "trypane.h"
#include "ui/menuitem.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

namespace ui {

namespace {

using street::check::Finding;

// Counts with a plural s: Count(1, "error") gives "1 error", and Count(0, "warning") gives "0
// warnings".
QString Count(std::size_t count, const char *one)
{
    return QStringLiteral("%1 %2%3")
        .arg(count)
        .arg(QLatin1String(one))
        .arg(count == 1 ? QString() : QStringLiteral("s"));
}

} // namespace

Workbench::Workbench(platform::FileDialogs &files, platform::MessageBoxes &messages,
                     QString programFolder, SavedHook saved, QWidget *parent)
    : QMainWindow(parent, Qt::Window), m_files(files)
{
    setObjectName(QStringLiteral("frmWorkbench"));
    resize(900, 680);

    // The editor and the file come first because buildPanes() hands both to the Try pane.
    // buildMenus() needs the find bar and the Try pane. newFile() resets the findings list and the
    // Try pane, so it runs last.
    m_editor = new DataEditor(this);
    m_editor->setObjectName(QStringLiteral("txtDataFile"));
    m_file = new WorkbenchFile(*this, *m_editor, files, messages, std::move(programFolder),
                               std::move(saved));
    // A save report stays in the status bar for ten seconds, and the title takes up the file's new
    // name.
    connect(m_file, &WorkbenchFile::written, this, [this](const QString &report) {
        updateTitle();
        statusBar()->showMessage(report, 10000);
    });
    m_highlighter = new DataHighlighter(m_editor->document());
    m_findBar = new FindBar(*m_editor, this);
    m_checkTimer = new QTimer(this);
    m_checkTimer->setSingleShot(true);
    m_checkTimer->setInterval(kCheckPauseMs);
    connect(m_checkTimer, &QTimer::timeout, this, &Workbench::startCheck);
    connect(m_editor, &QPlainTextEdit::textChanged, this, &Workbench::textEdited);
    // The document's modified flag drives the [*] mark in the window title.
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
    // The text gets four parts of the height for every one part the tabs get.
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 1);
    setCentralWidget(splitter);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    statusBar()->addPermanentWidget(m_summary);
    buildMenus();
    newFile();
}

QWidget *Workbench::buildPanes()
{
    m_tabs = new QTabWidget(this);
    m_findings = new FindingsList(m_tabs);
    m_findings->setObjectName(QStringLiteral("lstFindings"));
    m_findings->setAccessibleName(QStringLiteral("Findings"));
    connect(m_findings, &QListWidget::itemActivated, this, &Workbench::goToFinding);
    // Both activation and a double-click go to the finding's line.
    connect(m_findings, &QListWidget::itemDoubleClicked, this, &Workbench::goToFinding);
    m_tabs->addTab(m_findings, QStringLiteral("&Findings"));

    m_tryPane = new TryPane(*m_editor, *m_file, m_tabs);
    // Any try, from the pane's buttons or the Try menu item, brings the Try tab forward.
    connect(m_tryPane, &TryPane::tried, this, [this] { m_tabs->setCurrentWidget(m_tryPane); });
    m_tabs->addTab(m_tryPane, QStringLiteral("T&ry"));
    return m_tabs;
}

void Workbench::buildMenus()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    connect(AddMenuItem(*file, QStringLiteral("&New Data File..."), "mnuWorkbenchNew",
                        {QKeySequence(Qt::CTRL | Qt::Key_N)}),
            &QAction::triggered, this, [this] {
                if (m_file->mayDiscard())
                    newFile();
            });
    connect(AddMenuItem(*file, QStringLiteral("&Save"), "mnuWorkbenchSave",
                        {QKeySequence(Qt::CTRL | Qt::Key_S)}),
            &QAction::triggered, m_file, &WorkbenchFile::save);
    connect(AddMenuItem(*file, QStringLiteral("Save &As..."), "mnuWorkbenchSaveAs",
                        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}),
            &QAction::triggered, m_file, qOverload<>(&WorkbenchFile::saveAs));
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
    // Undo and Redo stay disabled until the editor reports that an undo or redo is available.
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
            &QAction::triggered, m_tryPane, [this] { m_tryPane->tryAt(m_editor->cursorLine()); });
    connect(AddMenuItem(*table, QStringLiteral("Next &Finding"), "mnuWorkbenchNextFinding",
                        {QKeySequence(Qt::Key_F8)}),
            &QAction::triggered, this, &Workbench::nextFinding);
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
    // Opening does nothing, without asking, when the path is already the one open or when the
    // current text has unsaved changes.
    if (path == m_file->path() || hasUnsavedChanges())
        return;
    // With no result from read(), the current text stays as it is.
    if (const std::optional<street::check::DataFileText> read = m_file->read(path))
        showText(read->text, read->form, path);
}

void Workbench::showText(const std::string &text, street::check::DataFileForm form,
                         const QString &path)
{
    m_file->setFile(path, std::move(form));
    m_editor->setPlainText(QString::fromStdString(text));
    // setPlainText counts as a change, so the flag is cleared here to keep a freshly shown text
    // from reading as unsaved. The old text's marks, odds and findings are dropped at once. The
    // check that the text change schedules fills them again after the pause.
    m_editor->document()->setModified(false);
    m_editor->setMarks({});
    m_editor->setOdds({});
    m_findings->clearFindings();
    m_tryPane->clear();
    updateTitle();
}

void Workbench::updateTitle()
{
    setWindowTitle(QStringLiteral("%1[*] \u2013 Orvane Data File").arg(m_file->name()));
}

void Workbench::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window open when the user declines to discard.
    if (!m_file->mayDiscard())
        return event->ignore();
    // What was discarded is not kept: the next opening reads the file again.
    if (hasUnsavedChanges())
        newFile();
    event->accept();
}

void Workbench::textEdited()
{
    // Each edit gets a new revision. Restarting the timer means a check starts only once typing
    // pauses for kCheckPauseMs.
    ++m_revision;
    m_checkTimer->start();
}

void Workbench::startCheck()
{
    QPointer<Workbench> self(this);
    QThreadPool::globalInstance()->start(
        [self, revision = m_revision, bytes = m_file->bytes(), path = m_file->checkedPath()] {
            street::check::TextCheck check = street::check::CheckText(bytes, path);
            // Delivered on the window's thread, where the pointer can be trusted.
            QMetaObject::invokeMethod(
                qApp,
                [self, revision, check = std::move(check)] {
                    // The window may be gone by the time the result arrives. The QPointer is then
                    // null, and the result is dropped.
                    if (self)
                        self->takeCheck(revision, check);
                },
                Qt::QueuedConnection);
        });
}

void Workbench::takeCheck(quint64 revision, const street::check::TextCheck &check)
{
    if (revision != m_revision)
        return; // the text was edited since: its own check is on the way
    std::map<int, DataEditor::Mark> marks;
    std::size_t errors = 0;
    for (const Finding &finding : check.findings) {
        const bool error = finding.severity == Finding::Severity::Error;
        // The bool adds as 0 or 1.
        errors += error;
        DataEditor::Mark &mark = marks[finding.line];
        mark.error = mark.error || error;
        mark.message += (mark.message.isEmpty() ? QString() : QStringLiteral("\n")) +
                        QString::fromStdString(finding.message);
    }
    // A new error is news: the list comes forward, though the text keeps the keyboard.
    if (m_findings->showFindings(check.findings))
        m_tabs->setCurrentWidget(m_findings);
    m_editor->setMarks(std::move(marks));

    std::map<int, DataEditor::Odds> odds;
    const auto percent = [](double chance) {
        return QString::fromStdString(street::check::FormatPercent(chance));
    };
    for (const street::check::SectionOdds &section : check.odds) {
        if (section.headerLine == 0)
            continue; // no line of the text to stand beside
        // When all of a section's rows can miss, that chance shows beside its header, with the
        // Odds flag set as for a row that is never drawn.
        if (section.noRowChance > 0)
            odds[section.headerLine] = {
                QStringLiteral("no row %1").arg(percent(section.noRowChance)), true};
        for (const street::check::RowOdds &row : section.rows)
            odds[row.line] = row.chance == 0 ? DataEditor::Odds{QStringLiteral("never"), true}
                                             : DataEditor::Odds{percent(row.chance), false};
    }
    m_editor->setOdds(std::move(odds));
    // The highlighter learns from the same check how each line was read.
    m_highlighter->setReading(check.lines);

    // Everything that is not an error counts as a warning, so 5 findings with 2 errors read "2
    // errors, 3 warnings".
    const std::size_t warnings = check.findings.size() - errors;
    m_summary->setText(
        check.findings.empty()
            ? QStringLiteral("No problems found")
            : QStringLiteral("%1, %2").arg(Count(errors, "error"), Count(warnings, "warning")));
}

void Workbench::goToFinding(QListWidgetItem *item)
{
    // A finding's line sits in Qt::UserRole, set by FindingsList::showFindings.
    m_editor->goToLine(item->data(Qt::UserRole).toInt());
}

void Workbench::nextFinding()
{
    const int from = m_editor->cursorLine();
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
    const int line =
        QInputDialog::getInt(this, QStringLiteral("Go to Line"), QStringLiteral("&Line:"),
                             m_editor->cursorLine(), 1, m_editor->blockCount(), 1, &chosen);
    if (chosen)
        m_editor->goToLine(line);
}

void Workbench::insertTable()
{
    // The dialog is modal and lives only for this call; its results are read after exec() returns.
    InsertTableDialog dialog(m_files, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString section = dialog.sectionText();
    std::optional<street::check::DetailLineInsert> detail;
    if (const std::optional<InsertTableDialog::DetailLineAsked> asked = dialog.detailLine()) {
        // The plan is made on the text before the section goes in, so its line numbers hold only
        // while nothing above them moves. That is why the detail line is added first below.
        auto planned = street::check::PlanDetailLine(
            m_editor->toPlainText().toStdString(), asked->label.toStdString(),
            asked->types.toStdString(), asked->header.toStdString());
        // A detail line that cannot be planned does not stop the table; the reason shows in the
        // status bar for ten seconds.
        if (auto *insert = std::get_if<street::check::DetailLineInsert>(&planned))
            detail = std::move(*insert);
        else
            statusBar()->showMessage(
                QStringLiteral("The table is in, but not its detail line: %1")
                    .arg(QString::fromStdString(std::get<std::string>(planned))),
                10000);
    }
    // At the start of the cursor's line, a blank line on each side keeps the section apart from
    // its neighbours, without doubling a blank line that is already there.
    QTextCursor cursor = m_editor->textCursor();
    cursor.movePosition(QTextCursor::StartOfBlock);
    const QTextBlock line = cursor.block();
    // The first line has no previous block and counts as having a blank line before it.
    const bool blankBefore = !line.previous().isValid() || line.previous().text().isEmpty();
    const bool blankAfter = line.text().isEmpty();
    cursor.beginEditBlock();
    // The detail line first, where the text stands as it was read: one step of undo with the
    // section.
    if (detail)
        addDetailLine(*detail);
    cursor.insertText((blankBefore ? QString() : QStringLiteral("\n")) + section +
                      (blankAfter ? QString() : QStringLiteral("\n")));
    cursor.endEditBlock();
    // The cursor ends after the inserted text. Going back one block for each newline in the
    // section, plus one for the added trailing newline, lands on the section's first line. For
    // "[Gems]\nRuby\n" inserted before a line with text, that is three blocks back.
    cursor.movePosition(QTextCursor::PreviousBlock, QTextCursor::MoveAnchor,
                        static_cast<int>(section.count(u'\n')) + !blankAfter);
    m_editor->setTextCursor(cursor);
}

void Workbench::addDetailLine(const street::check::DetailLineInsert &detail)
{
    QTextDocument &text = *m_editor->document();
    const QString row = QString::fromStdString(detail.row);
    // countLine 0 means there is no [Details] section to join. One is appended at the end of the
    // text, holding this row.
    if (detail.countLine == 0) { // a "[Details]" of its own, at the end
        QTextCursor end(&text);
        end.movePosition(QTextCursor::End);
        // A newline goes first only when the last line has text, so the new section always starts
        // after exactly one blank line.
        const QString before = end.block().text().isEmpty() ? QString() : QStringLiteral("\n");
        end.insertText(before + QStringLiteral("\n[Details]\n(this line is not read)\n1\n") + row +
                       QStringLiteral("\n"));
        return;
    }
    // Lines are 1-based, and the row goes on a new line right after afterLine.
    QTextCursor after(text.findBlockByNumber(detail.afterLine - 1));
    after.movePosition(QTextCursor::EndOfBlock);
    after.insertText(QStringLiteral("\n") + row);
    QTextCursor count(text.findBlockByNumber(detail.countLine - 1));
    // KeepAnchor from the block's start to its end selects the whole count line, so inserting the
    // number replaces it.
    count.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    count.insertText(QString::number(detail.count));
}

} // namespace ui
