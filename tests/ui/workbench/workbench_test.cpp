// The data file workbench with real keys: findings and odds as one types, draws tried from text
// not yet saved, a table brought in through Insert Table, and every way a save can go.

#include "check/tableimport.h"
#include "tests/support/readfile.h"
#include "tests/support/windowfixture.h"
#include "ui/workbench/dataeditor.h"
#include "ui/workbench/workbench.h"
#include "workbenchsteps.h"

#include <QAction>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <algorithm>
#include <cmath>

using platform::UnsavedChanges;

namespace {

// Long enough for a check under the sanitizers; the pause itself is kCheckPauseMs.
constexpr int kCheckWaitMs = 5000;

// Types `typed` with real keys into the first line that is exactly `line`, `back` characters
// before its end.
void TypeInLine(ui::Workbench &workbench, const QString &line, const QString &typed, int back = 0)
{
    GoToLineOf(workbench, line);
    // Steps left from the line's end. With back 1 on "0,1,\"Rope\"" the typing lands before the
    // closing quote, so " and tar" gives "0,1,\"Rope and tar\"".
    for (int step = 0; step < back; ++step)
        QTest::keyClick(&workbench.editor(), Qt::Key_Left);
    QTest::keyClicks(&workbench.editor(), typed);
}

int LineOf(ui::Workbench &workbench, const QString &text)
{
    // Leaves the cursor on the found line. theOddsBesideARowFollowItsRange calls it last for the
    // row it edits next.
    GoToLineOf(workbench, text);
    return workbench.editor().cursorLine();
}

QString OddsAt(ui::Workbench &workbench, int line)
{
    const auto &odds = workbench.editor().odds();
    // Odds are looked up by line number. A line without odds, such as a header, gives an empty
    // QString.
    const auto found = odds.find(line);
    return found == odds.end() ? QString() : found->second.text;
}

QStringList Findings(ui::Workbench &workbench)
{
    QStringList texts;
    // The findings list is read as shown, row by row in its order.
    const auto *list = workbench.findChild<QListWidget *>(QStringLiteral("lstFindings"));
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// A copy of `bytes` outside the program folder made the window's data file, as Load Data does.
QString LoadCopy(WindowFixture &fixture, const QTemporaryDir &folder, const QByteArray &bytes,
                 const QString &name = QStringLiteral("town.dat"))
{
    const QString path = folder.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    file.close();
    // The path is queued before the File menu's second item is triggered, so that item's file
    // request receives this copy.
    fixture.files.queuePath(path);
    fixture.form().mnuFile[1]->trigger();
    // The returned path lets the slot read back what a save wrote.
    return path;
}

} // namespace

class WorkbenchTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void opensFromTheStreetMenuAfterCheckDataFileAndOnlyWhenAsked();
    void aBrokenHeaderIsMarkedWithinThePauseAndClearedWhenMended();
    void theOddsBesideARowFollowItsRange();
    void tryDrawsFromTheTextNotYetSaved();
    void anUneditedSaveWritesTheSameBytes_data();
    void anUneditedSaveWritesTheSameBytes();
    void anEditedSaveKeepsTheFilesLineEnds();
    void theBundledFileIsSavedAsACopyInTheUsersDataFolder();
    void aSaveKeepingTheWardsAndMapKeepsTheStreetOnItsNewPath();
    void closingWithChangesAsks_data();
    void closingWithChangesAsks();
    void aFailedSaveKeepsTheTextAndSaysWhy();
    void insertTablePutsABooksListAtTheCursorsLineAsOneUndoStep();

private:
    // Made once for the test object and reused by every slot, so copies saved by one slot stay for
    // the next.
    QTemporaryDir m_dataHome;
};

void WorkbenchTest::init()
{
    QVERIFY(m_dataHome.isValid());
    // init runs before each slot, so the user's data folder, where copies of the bundled file go,
    // is always this temporary folder.
    qputenv("XDG_DATA_HOME", m_dataHome.path().toLocal8Bit());
}

void WorkbenchTest::opensFromTheStreetMenuAfterCheckDataFileAndOnlyWhenAsked()
{
    WindowFixture fixture;
    fixture.start();
    // No workbench exists until the menu item asks for one.
    QVERIFY(!fixture.window->findChild<ui::Workbench *>());
    const QList<QAction *> items =
        fixture.window->findChild<QMenu *>(QStringLiteral("mnuStreetH"))->actions();
    const auto check = std::find_if(items.begin(), items.end(), [](const QAction *item) {
        return item->objectName() == QStringLiteral("mnuStreetCheckDataFile");
    });
    // Edit Data File must be the item right after Check Data File, so check + 1 must exist before
    // it is read.
    QVERIFY(check != items.end() && check + 1 != items.end());
    QCOMPARE((*(check + 1))->objectName(), QStringLiteral("mnuStreetEditDataFile"));

    ui::Workbench *workbench = OpenWorkbench(fixture);
    QVERIFY(workbench && workbench->isVisible());
    // windowTitle() keeps the "[*]" placeholder, which marks where the window shows that it is
    // modified.
    QCOMPARE(workbench->windowTitle(), QStringLiteral("city.dat[*] \u2013 Orvane Data File"));
    // The editor holds the bundled bytes with each CRLF as "\n".
    QCOMPARE(workbench->editor().toPlainText().toUtf8(),
             QByteArray(kSmallCity).replace("\r\n", "\n"));
    QCOMPARE(OpenWorkbench(fixture), workbench); // raised, not made again
}

void WorkbenchTest::aBrokenHeaderIsMarkedWithinThePauseAndClearedWhenMended()
{
    WindowFixture fixture;
    fixture.start();
    ui::Workbench &workbench = *OpenWorkbench(fixture);
    // Waits for the first check to finish clean, so every finding below comes from the edit.
    QTRY_COMPARE_WITH_TIMEOUT(workbench.findChild<QLabel *>(QStringLiteral("lblSummary"))->text(),
                              QStringLiteral("No problems found"), kCheckWaitMs);

    // "s" typed one character before the end turns "[Condition]" into "[Conditions]", a header the
    // check reports.
    TypeInLine(workbench, QStringLiteral("[Condition]"), QStringLiteral("s"), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!Findings(workbench).isEmpty(), kCheckWaitMs);
    QVERIFY2(Findings(workbench).join(u'\n').contains(QStringLiteral("[Condition]")),
             qPrintable(Findings(workbench).join(u'\n')));
    // The marks are ordered by line. The first is an error, and the first finding starts with that
    // mark's line number.
    const auto &marks = workbench.editor().marks();
    QVERIFY(!marks.empty());
    QVERIFY(marks.begin()->second.error);
    QVERIFY(Findings(workbench).first().startsWith(
        QStringLiteral("Line %1: ").arg(marks.begin()->first)));

    // Backspace removes the "s" and restores the header. Findings and marks clear after the next
    // pause.
    QTest::keyClick(&workbench.editor(), Qt::Key_Backspace);
    QTRY_VERIFY_WITH_TIMEOUT(Findings(workbench).isEmpty(), kCheckWaitMs);
    QVERIFY(workbench.editor().marks().empty());
}

void WorkbenchTest::theOddsBesideARowFollowItsRange()
{
    WindowFixture fixture;
    fixture.start();
    ui::Workbench &workbench = *OpenWorkbench(fixture);
    // [Ward0] rolls 1d2: 0 and 2 a quarter of the time each, 1 half; a roll finds the first row
    // whose High reaches it.
    const int header = LineOf(workbench, QStringLiteral("[Ward0]"));
    const int second = LineOf(workbench, QStringLiteral("2,2,\"C\""));
    const int first = LineOf(workbench, QStringLiteral("0,1,\"B\""));
    // Row B covers rolls 0 and 1, so 25% + 50% = 75%. Row C covers roll 2 alone, 25%.
    QTRY_COMPARE_WITH_TIMEOUT(OddsAt(workbench, first), QStringLiteral("75.00%"), kCheckWaitMs);
    QCOMPARE(OddsAt(workbench, second), QStringLiteral("25.00%"));
    QCOMPARE(OddsAt(workbench, header), QString());

    // Home and two Rights put the cursor after "0,". Delete removes a High of one digit, and the
    // new High is typed in its place.
    const auto setHigh = [&](const QString &high) {
        QTest::keyClick(&workbench.editor(), Qt::Key_Home);
        QTest::keyClick(&workbench.editor(), Qt::Key_Right);
        QTest::keyClick(&workbench.editor(), Qt::Key_Right);
        QTest::keyClick(&workbench.editor(), Qt::Key_Delete);
        QTest::keyClicks(&workbench.editor(), high);
    };
    // With High 0, row B reaches only roll 0 (25%). Rolls 1 and 2 go on to row C, whose High 2
    // reaches both: 50% + 25% = 75%.
    setHigh(QStringLiteral("0"));
    QTRY_COMPARE_WITH_TIMEOUT(OddsAt(workbench, first), QStringLiteral("25.00%"), kCheckWaitMs);
    QCOMPARE(OddsAt(workbench, second), QStringLiteral("75.00%"));

    GoToLineOf(workbench, QStringLiteral("2,2,\"C\""));
    // Row C with High 1 takes roll 1 (50%). Roll 2 reaches no row, so the header shows the 25%
    // that falls through, as a fault.
    setHigh(QStringLiteral("1"));
    QTRY_COMPARE_WITH_TIMEOUT(OddsAt(workbench, header), QStringLiteral("no row 25.00%"),
                              kCheckWaitMs);
    QVERIFY(workbench.editor().odds().at(header).fault);
    QCOMPARE(OddsAt(workbench, second), QStringLiteral("50.00%"));
}

void WorkbenchTest::tryDrawsFromTheTextNotYetSaved()
{
    WindowFixture fixture;
    fixture.start();
    ui::Workbench &workbench = *OpenWorkbench(fixture);
    // The edit stays unsaved. Ctrl+T must draw from it while the cursor is still in that row.
    TypeInLine(workbench, QStringLiteral("0,1,\"Rope\""), QStringLiteral(" and tar"), 1);
    QTest::keyClick(&workbench.editor(), Qt::Key_T, Qt::ControlModifier);

    const QStringList tried =
        workbench.findChild<QPlainTextEdit *>(QStringLiteral("txtTry"))->toPlainText().split(u'\n');
    // One heading line and then ten draws.
    QCOMPARE(tried.size(), 11);
    QCOMPARE(
        tried[0],
        QStringLiteral("10 draws from [Goods], line %1:").arg(workbench.editor().cursorLine()));
    for (int draw = 1; draw <= 10; ++draw)
        QCOMPARE(tried[draw], QStringLiteral("%1. Rope and tar").arg(draw));
    // The file on disk keeps the bundled bytes.
    QCOMPARE(ReadFile(fixture.programFolder() + QStringLiteral("/city.dat")), kSmallCity);
}

void WorkbenchTest::anUneditedSaveWritesTheSameBytes_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("city.dat") << QStringLiteral("city.dat");
    QTest::newRow("village.dat") << QStringLiteral("village.dat");
}

void WorkbenchTest::anUneditedSaveWritesTheSameBytes()
{
    QFETCH(QString, name);
    // Reads the named file from the folder that holds the bundled data file.
    const QByteArray bundled =
        ReadFile(QFileInfo(QStringLiteral(ORVANE_BUNDLED_DATA)).dir().filePath(name));
    WindowFixture fixture;
    fixture.start();
    QTemporaryDir folder;
    // Working on a loaded copy lets Ctrl+S write in place without asking where.
    const QString path = LoadCopy(fixture, folder, bundled, name);
    ui::Workbench &workbench = *OpenWorkbench(fixture);
    QCOMPARE(workbench.path(), path);
    // A change undone leaves the text as it was, but a save to make.
    QTest::keyClicks(&workbench.editor(), QStringLiteral("x"));
    QTest::keyClick(&workbench.editor(), Qt::Key_Z, Qt::ControlModifier);
    // The file is removed first, so the comparison proves the save wrote it, not that the old file
    // remained.
    QFile::remove(path);
    QTest::keyClick(&workbench.editor(), Qt::Key_S, Qt::ControlModifier);
    // The bytes must match exactly, line ends included.
    QCOMPARE(ReadFile(path), bundled);
    QVERIFY(fixture.messages.shown().isEmpty());
}

void WorkbenchTest::anEditedSaveKeepsTheFilesLineEnds()
{
    WindowFixture fixture;
    fixture.start();
    QTemporaryDir folder;
    const QString path = LoadCopy(fixture, folder, kSmallCity);
    ui::Workbench &workbench = *OpenWorkbench(fixture);
    TypeInLine(workbench, QStringLiteral("0,1,\"Rope\""), QStringLiteral(" and tar"), 1);
    QVERIFY(workbench.isWindowModified());
    QTest::keyClick(&workbench.editor(), Qt::Key_S, Qt::ControlModifier);
    // kSmallCity uses CRLF, so the expected bytes keep CRLF around the one changed row.
    QCOMPARE(ReadFile(path), QByteArray(kSmallCity).replace("\"Rope\"", "\"Rope and tar\""));
    QVERIFY(!workbench.isWindowModified());
    QVERIFY(fixture.files.requests().size() == 1); // Load Data's, no Save As
}

void WorkbenchTest::theBundledFileIsSavedAsACopyInTheUsersDataFolder()
{
    WindowFixture fixture;
    fixture.start();
    ui::Workbench &workbench = *OpenWorkbench(fixture);
    // back is 0, so "side" goes at the line's end and gives "Harbourside".
    TypeInLine(workbench, QStringLiteral("Harbour"), QStringLiteral("side"));
    const QString copy = m_dataHome.filePath(QStringLiteral("orvane/city.dat"));
    // The bundled file is not written. Ctrl+S asks for a path, and this one is queued as the
    // answer.
    fixture.files.queuePath(copy);
    QTest::keyClick(&workbench.editor(), Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(fixture.files.requests().size(), 1);
    const platform::FileDialogRequest &asked = fixture.files.requests().first().request;
    // The dialog starts in the orvane folder under the user's data folder and proposes the bundled
    // file's name.
    QCOMPARE(asked.startFolder, m_dataHome.filePath(QStringLiteral("orvane")));
    QCOMPARE(asked.proposedName, QStringLiteral("city.dat"));
    QCOMPARE(ReadFile(fixture.programFolder() + QStringLiteral("/city.dat")), kSmallCity);
    QCOMPARE(ReadFile(copy), QByteArray(kSmallCity).replace("Harbour", "Harbourside"));
    QCOMPARE(workbench.path(), copy);
    // The street now reads from the copy, and the first ward button shows the ward name from the
    // saved text.
    QCOMPARE(QString::fromStdString(fixture.street().dataFilePath()), copy);
    QCOMPARE(fixture.form().optWard[0]->text(), QStringLiteral("Harbourside Ward"));

    // From then on the copy is the file saved.
    QTest::keyClicks(&workbench.editor(), QStringLiteral("s"));
    QTest::keyClick(&workbench.editor(), Qt::Key_S, Qt::ControlModifier);
    // Still one request: the second Ctrl+S writes the copy without asking.
    QCOMPARE(fixture.files.requests().size(), 1);
    QCOMPARE(ReadFile(copy), QByteArray(kSmallCity).replace("Harbour", "Harboursides"));
}

// A save that leaves the ward names and the map as they were keeps the street on the screen,
// though the copy of the bundled file and a Save As put it on another path, which the window
// draws from from then on; the dialog of Ctrl+S on the bundled file says why it asks where.
void WorkbenchTest::aSaveKeepingTheWardsAndMapKeepsTheStreetOnItsNewPath()
{
    WindowFixture fixture;
    fixture.start();
    // Kept so the buildings after each save can be compared with the ones drawn before.
    const street::BuildingList street = fixture.street().buildings();
    ui::Workbench &workbench = *OpenWorkbench(fixture);
    TypeInLine(workbench, QStringLiteral("0,1,\"Rope\""), QStringLiteral(" and tar"), 1);
    const QString copy = m_dataHome.filePath(QStringLiteral("orvane/city.dat"));
    fixture.files.queuePath(copy);
    QTest::keyClick(&workbench.editor(), Qt::Key_S, Qt::ControlModifier);

    const QString told = fixture.files.requests().last().request.title;
    QVERIFY2(
        told.endsWith(QStringLiteral("the bundled city.dat is not changed: your copy goes to ") +
                      m_dataHome.filePath(QStringLiteral("orvane"))),
        qPrintable(told));
    QCOMPARE(QString::fromStdString(fixture.street().dataFilePath()), copy);
    QCOMPARE(fixture.form().lblFileName->text(), copy);
    // Only a row's text changed, so the buildings on screen stay as they were.
    QVERIFY(fixture.street().buildings() == street);
    const auto *undo = fixture.window->findChild<QAction *>(QStringLiteral("mnuStreetUndo"));
    // The save becomes a step that the main window can undo.
    QCOMPARE(undo->text(), QStringLiteral("&Undo Save Data File As"));

    QTemporaryDir elsewhere;
    const QString other = elsewhere.filePath(QStringLiteral("town.dat"));
    fixture.files.queuePath(other);
    // Ctrl+Shift+S asks for a path even though the copy already has one.
    QTest::keyClick(&workbench.editor(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QString::fromStdString(fixture.street().dataFilePath()), other);
    QVERIFY(fixture.street().buildings() == street);
    // The next street is drawn from the file saved.
    QFile saved(other);
    QVERIFY(saved.open(QIODevice::ReadWrite));
    const QByteArray bytes = saved.readAll().replace("\"Low\"", "\"Lowly\"");
    // The file is emptied and the position set back to the start before writing, so nothing of the
    // old bytes is left past the new end.
    saved.resize(0);
    saved.seek(0);
    saved.write(bytes);
    saved.close();
    fixture.form().txtShops->setText(QStringLiteral("30"));
    // Generate draws a new street from `other`. A building description starting with "Lowly "
    // shows the change made on disk was read.
    fixture.form().cmdGenerate->click();
    const auto &drawn = fixture.street().buildings();
    QVERIFY(std::any_of(drawn.begin(), drawn.end(), [](const street::BuildingRecord &building) {
        return building.Description.starts_with("Lowly ");
    }));
    QCOMPARE(fixture.files.requests().last().request.title, QStringLiteral("Save Data File As"));
    QVERIFY(fixture.messages.shown().isEmpty());
    const QStringList recent = [&] {
        QStringList texts;
        for (const QAction *item :
             fixture.window->findChild<QMenu *>(QStringLiteral("mnuStreetRecentDataFiles"))
                 ->actions())
            texts << item->text();
        return texts;
    }();
    // The recent list is newest first, each entry numbered with an ampersand mnemonic.
    QCOMPARE(recent, QStringList({QStringLiteral("&1 ") + other, QStringLiteral("&2 ") + copy}));
}

void WorkbenchTest::closingWithChangesAsks_data()
{
    QTest::addColumn<UnsavedChanges>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<bool>("saved");
    // Each answer gives whether the window closes and whether the edit reaches the file.
    QTest::newRow("save") << UnsavedChanges::Save << true << true;
    QTest::newRow("discard") << UnsavedChanges::Discard << true << false;
    QTest::newRow("cancel") << UnsavedChanges::Cancel << false << false;
}

void WorkbenchTest::closingWithChangesAsks()
{
    QFETCH(UnsavedChanges, answer);
    QFETCH(bool, closed);
    QFETCH(bool, saved);
    WindowFixture fixture;
    fixture.start();
    QTemporaryDir folder;
    const QString path = LoadCopy(fixture, folder, kSmallCity);
    ui::Workbench &workbench = *OpenWorkbench(fixture);
    TypeInLine(workbench, QStringLiteral("Hill"), QStringLiteral("top"));
    fixture.messages.queueAnswer(answer);
    // Ctrl+W closes the window, and the queued answer meets its question.
    QTest::keyClick(&workbench.editor(), Qt::Key_W, Qt::ControlModifier);

    // Exactly one question, and it names the loaded copy, town.dat.
    QCOMPARE(fixture.messages.questions().size(), 1);
    QVERIFY(fixture.messages.questions().first().contains(QStringLiteral("town.dat")));
    QCOMPARE(workbench.isVisible(), !closed);
    // The file holds either the edit or the original bytes, never anything else.
    QCOMPARE(ReadFile(path) == QByteArray(kSmallCity).replace("Hill", "Hilltop"), saved);
    QCOMPARE(ReadFile(path) == kSmallCity, !saved);
    // After Discard the editor no longer holds the edit. After Save or Cancel it still does.
    QCOMPARE(workbench.editor().toPlainText().contains(QStringLiteral("Hilltop")),
             !closed || saved);
}

void WorkbenchTest::aFailedSaveKeepsTheTextAndSaysWhy()
{
    WindowFixture fixture;
    fixture.start();
    ui::Workbench &workbench = *OpenWorkbench(fixture);
    // The bundled file is edited, so a save has to ask for a path.
    TypeInLine(workbench, QStringLiteral("Hill"), QStringLiteral("top"));
    // A folder that is a file: no one can write in it.
    const QString refused = fixture.programFolder() + QStringLiteral("/city.dat/town.dat");
    fixture.files.queuePath(refused);
    // The queued Save answers the close question, and the queued path then goes to the save's file
    // request.
    fixture.messages.queueAnswer(UnsavedChanges::Save);
    workbench.close();

    QVERIFY(workbench.isVisible()); // the save failed, so the window stays
    // One message, naming the file that could not be written.
    QCOMPARE(fixture.messages.shown().size(), 1);
    QVERIFY2(fixture.messages.shown().first().text.contains(QStringLiteral("town.dat")),
             qPrintable(fixture.messages.shown().first().text));
    QVERIFY(workbench.editor().toPlainText().contains(QStringLiteral("Hilltop")));
    // The edit is still marked unsaved, so a later close asks again.
    QVERIFY(workbench.isWindowModified());
    // The bundled file is untouched.
    QCOMPARE(ReadFile(fixture.programFolder() + QStringLiteral("/city.dat")), kSmallCity);
}

void WorkbenchTest::insertTablePutsABooksListAtTheCursorsLineAsOneUndoStep()
{
    // A detail drawn from a table not yet written: the table the user brings from a book.
    const QByteArray withDetail = QByteArray(kSmallCity) + "[Details]\r\n"
                                                           "(not read)\r\n"
                                                           "1\r\n"
                                                           "Device,*,[Device]\r\n";
    const QString bookList = QStringLiteral("d8 Device\n"
                                            "1 A brass key\n"
                                            "2-3 A rusty lock\n"
                                            "4\u20138 A tin whistle\n");
    // The d8 shares: 1 of 8, 2 of 8 and 5 of 8 faces.
    const std::vector<std::pair<QString, double>> asked = {{QStringLiteral("A brass key"), 12.5},
                                                           {QStringLiteral("A rusty lock"), 25},
                                                           {QStringLiteral("A tin whistle"), 62.5}};
    WindowFixture fixture;
    fixture.start();
    QTemporaryDir folder;
    LoadCopy(fixture, folder, withDetail);
    ui::Workbench &workbench = *OpenWorkbench(fixture);
    // Kept for the comparison after the single undo at the end.
    const QString before = workbench.editor().toPlainText();
    GoToLineOf(workbench, QStringLiteral("[Details]"));
    // Counted from 1, as lines.insert(at - 1) below needs.
    const int at = workbench.editor().cursorLine();

    QGuiApplication::clipboard()->setText(bookList);
    // Insert Table opens a modal dialog inside trigger(). The queued steps run in that dialog's
    // event loop and fill it in.
    QTimer::singleShot(0, &workbench, [] {
        QWidget *dialog = QApplication::activeModalWidget();
        // QVERIFY and QCOMPARE here return only from the lambda. The failure is still recorded for
        // the slot.
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("frmInsertTable"));
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("txtImportHeader")),
                         QStringLiteral("[Device]"));
        auto *source = dialog->findChild<QPlainTextEdit *>(QStringLiteral("txtImportSource"));
        source->setFocus();
        QTest::keyClick(source, Qt::Key_V, Qt::ControlModifier);
        auto *insert = dialog->findChild<QPushButton *>(QStringLiteral("btnInsert"));
        // Insert is offered once the preview has read the source.
        if (QTest::qWaitFor([insert] { return insert->isEnabled(); }, kCheckWaitMs))
            QTest::mouseClick(insert, Qt::LeftButton);
        if (dialog->isVisible()) // Insert refused: the test fails below, not here forever
            dialog->close();
    });
    // The code below reads the editor after the dialog has closed.
    workbench.findChild<QAction *>(QStringLiteral("mnuWorkbenchInsertTable"))->trigger();

    // Under the comment that says where the rows came from, which the dialog offers ticked.
    const street::check::TableImport imported =
        street::check::ImportTable(bookList.toStdString(), "[Device]");
    const QString section = QString::fromStdString(imported.comment + imported.section);
    QVERIFY(section.startsWith(QStringLiteral("; [Device] from rows pasted")));
    QStringList lines = before.split(u'\n');
    lines.insert(at - 1, QStringLiteral("\n") + section);
    QCOMPARE(workbench.editor().toPlainText(), lines.join(u'\n'));
    // The cursor ends one line below the number [Details] had.
    QCOMPARE(workbench.editor().cursorLine(), at + 1);

    for (const auto &[text, share] : asked) {
        // document()->find gives the first place the text occurs. The row's 1-based line number is
        // its block number plus 1.
        const QTextBlock row = workbench.editor().document()->find(text).block();
        QVERIFY2(row.isValid(), qPrintable(text));
        const int line = row.blockNumber() + 1;
        QTRY_VERIFY_WITH_TIMEOUT(!OddsAt(workbench, line).isEmpty(), kCheckWaitMs);
        QString odds = OddsAt(workbench, line);
        bool number = false;
        const double chance = odds.remove(u'%').toDouble(&number);
        QVERIFY2(number && std::abs(chance - share) <= 0.1,
                 qPrintable(QStringLiteral("%1: %2").arg(text, OddsAt(workbench, line))));
    }
    // One Ctrl+Z undoes the whole insertion and restores the text exactly.
    QTest::keyClick(&workbench.editor(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(workbench.editor().toPlainText(), before);
}

// QTEST_MAIN makes a QApplication here, needed for the windows, menus and clipboard.
QTEST_MAIN(WorkbenchTest)
#include "workbench_test.moc"
