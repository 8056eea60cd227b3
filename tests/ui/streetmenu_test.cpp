/*
 * Drives the main window through a WindowFixture to check the Street menu: undo and redo over
 * every way of changing the street, remaking a street from its number, keeping the shown street in
 * a state folder across runs, reopening the last run's street, and opening a saved list. ShownBy
 * gathers everything visible into a Shown that compares by value, so an undo is checked by plain
 * equality with an earlier snapshot. Item looks up menu actions by object name, and SavedBytes
 * formats what Save would write. A modal dialog blocks the action that opens it, so
 * AnswerNumberDialog must be queued before that action is triggered. Most tests build their own
 * fixture and call start(); the state-folder tests call keepStreetsIn first.
 */
#include "map/mapimage.h"
#include "street/iconclass.h"
#include "street/random.h"
#include "street/street.h"
#include "street/streetlist.h"
#include "tests/support/mappointer.h"
#include "tests/support/readfile.h"
#include "tests/support/street/fake_host.h"
#include "tests/support/windowfixture.h"
#include "ui/streetmapwidget.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <filesystem>
#include <span>
#include <stdexcept>

namespace {

// What the user sees of a street: it must all come back on undo.
struct Shown {
    street::BuildingList buildings;
    street::CellGrid cells;
    int ward;
    QString count;
    QString fileCaption;
    QStringList wardCaptions;
    // QImage equality compares pixel data, so a map that is drawn differently fails the snapshot
    // comparison even when the records match.
    QImage map;
    // The defaulted operator compares every member in declaration order, so a difference in any
    // caption, in the count text or in the picture makes two snapshots unequal.
    bool operator==(const Shown &) const = default;
};

Shown ShownBy(WindowFixture &fixture)
{
    // The braces follow the member order of Shown. wardCaptions starts empty and is filled from
    // the radio buttons below.
    Shown shown{fixture.street().buildings(),       fixture.street().mapCells(),
                fixture.street().currentWard(),     fixture.form().txtShops->text(),
                fixture.form().lblFileName->text(), {},
                fixture.window->mapImage().image()};
    // The captions are read in optWard order, so the same labels shown in another order would also
    // count as a change.
    for (const QRadioButton *option : fixture.form().optWard)
        shown.wardCaptions << option->text();
    return shown;
}

QAction *Item(WindowFixture &fixture, const char *name)
{
    auto *item = fixture.window->findChild<QAction *>(QString::fromLatin1(name));
    // qFatal ends the whole run and names the item. Callers therefore never get a null action to
    // dereference.
    if (!item)
        qFatal("no Street menu item %s", name);
    return item;
}

// What Save writes for the street shown.
QByteArray SavedBytes(WindowFixture &fixture)
{
    // The ward caption is taken from the radio button at currentWard. The bytes therefore follow
    // the label the user sees, which changes when other data is loaded.
    const std::string caption =
        fixture.form().optWard[fixture.street().currentWard()]->text().toStdString();
    return QByteArray::fromStdString(street::FormatStreetList(
        caption, fixture.street().StreetBuildings(), fixture.street().dataEncoding()));
}

// Answers the next modal dialog: types `text` into its number box and presses `button`.
void AnswerNumberDialog(const QString &text, QDialogButtonBox::StandardButton button,
                        bool *makeEnabled = nullptr)
{
    // A zero-delay timer fires on the next pass of the event loop. The trigger call that follows
    // runs the modal dialog's own loop, so the timer answers the dialog while it is open. The
    // capture is by value, but makeEnabled still points at the caller's local, which stays alive
    // because the trigger blocks until the dialog closes.
    QTimer::singleShot(0, [=] {
        QWidget *dialog = QApplication::activeModalWidget();
        // Inside a lambda, QVERIFY returns only from the lambda. A missing dialog is logged as a
        // failure, but the test function goes on.
        QVERIFY(dialog);
        auto *typed = dialog->findChild<QLineEdit *>(QStringLiteral("txtNumber"));
        // The box is cleared first so the typed text replaces any number already offered rather
        // than adding to it.
        typed->clear();
        // keyClicks sends one key event per character, so any filter on the box acts key by key;
        // the data rows expect that.
        QTest::keyClicks(typed, text);
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        // Ok's state is recorded after the typing and before any press. That is the value the
        // data-driven test compares with its accepted column.
        if (makeEnabled)
            *makeEnabled = buttons->button(QDialogButtonBox::Ok)->isEnabled();
        // When the wanted button is disabled, Cancel is pressed instead, so the dialog always
        // closes and the blocked trigger call returns.
        if (!buttons->button(button)->isEnabled())
            buttons->button(QDialogButtonBox::Cancel)->click();
        else
            buttons->button(button)->click();
    });
}

} // namespace

class StreetMenuTest : public QObject {
    Q_OBJECT
private slots:
    void sitsBetweenFileAndHelpWithKeysOfItsOwn();
    void undoAndRedoWalkThroughEveryWayOfGenerating();
    void aNewChangeDropsWhatCouldBeRedone();
    void aCountTypedSinceTheLastStepIsUndoneFirstAndRedone();
    void storedNotesAreAStepAndCtrlZInTheNotesBoxStaysTheBoxs();
    void aFailedGenerationThatChangedRecordsIsUndone();
    void aCommandThatThrowsLeavesTheStreetToTheNextCommand();
    void aStreetNumberMakesTheSameStreetAgain();
    void theStreetNumberDialogRefusesWhatIsNoNumber_data();
    void theStreetNumberDialogRefusesWhatIsNoNumber();
    void theStreetShownIsKeptForTheNextRun();
    void aStreetNeverPaintedIsKeptWhenTheWindowCloses();
    void aStateFolderThatCannotBeWrittenIsReportedOnce();
    void theLastRunsStreetIsReopenedAsAStep();
    void openStreetShowsASavedListAndABadOneChangesNothing();
};

void StreetMenuTest::sitsBetweenFileAndHelpWithKeysOfItsOwn()
{
    WindowFixture fixture;
    fixture.start();
    QStringList menus;
    // The menu bar's actions are its top-level menus in order. The texts are compared with their
    // '&' mnemonics, and Help has none.
    for (const QAction *menu : fixture.window->menuBar()->actions())
        menus << menu->text();
    QCOMPARE(menus, (QStringList{QStringLiteral("&File"), QStringLiteral("&Street"),
                                 QStringLiteral("Help")}));
    QCOMPARE(Item(fixture, "mnuStreetUndo")->shortcuts(),
             QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
    // A QList comparison is order-sensitive, so Ctrl+Shift+Z must come before Ctrl+Y among Redo's
    // shortcuts.
    QCOMPARE(Item(fixture, "mnuStreetRedo")->shortcuts(),
             (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                  QKeySequence(QStringLiteral("Ctrl+Y"))}));
    QCOMPARE(Item(fixture, "mnuStreetOpen")->shortcut(), QKeySequence(QStringLiteral("Ctrl+O")));
    // Start-up's street is the first state: nothing to undo yet.
    QVERIFY(!Item(fixture, "mnuStreetUndo")->isEnabled());
    QVERIFY(!Item(fixture, "mnuStreetRedo")->isEnabled());
}

void StreetMenuTest::undoAndRedoWalkThroughEveryWayOfGenerating()
{
    WindowFixture fixture;
    fixture.start();
    // The copy differs from city.dat only where "Harbour" becomes "Fen", so loading it changes the
    // ward captions; the check below confirms "Fen Ward".
    const QString other = fixture.writeFile(QStringLiteral("other.dat"),
                                            QByteArray(kSmallCity).replace("Harbour", "Fen"));
    // states[0] is the start-up street. Each action below appends one snapshot, giving four states
    // in all.
    QList<Shown> states{ShownBy(fixture)};

    QTest::mouseClick(fixture.form().cmdGenerate, Qt::LeftButton);
    states << ShownBy(fixture);
    fixture.form().optWard[1]->click();
    states << ShownBy(fixture);
    // The fake file dialog hands the queued path to the next request, so triggering the File item
    // loads other.dat without any dialog being shown.
    fixture.files.queuePath(other);
    fixture.form().mnuFile[1]->trigger();
    states << ShownBy(fixture);
    QCOMPARE(fixture.form().optWard[0]->text(), QStringLiteral("Fen Ward"));
    QCOMPARE(Item(fixture, "mnuStreetUndo")->text(), QStringLiteral("&Undo Load Data"));

    // With four states the loop starts at index 2. Three Ctrl+Z presses should bring back states
    // 2, 1 and 0 in turn, and a failure reports the index it expected.
    for (int state = states.size() - 2; state >= 0; --state) {
        QTest::keyClick(fixture.window.get(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY2(ShownBy(fixture) == states[state], qPrintable(QString::number(state)));
    }
    QVERIFY(!Item(fixture, "mnuStreetUndo")->isEnabled());
    QCOMPARE(Item(fixture, "mnuStreetRedo")->text(), QStringLiteral("&Redo Generate"));
    // Ctrl+Y and Ctrl+Shift+Z are each pressed once, so both redo shortcuts are shown to move one
    // step forward.
    QTest::keyClick(fixture.window.get(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(ShownBy(fixture) == states[1]);
    QTest::keyClick(fixture.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(ShownBy(fixture) == states[2]);
    QCOMPARE(Item(fixture, "mnuStreetUndo")->text(), QStringLiteral("&Undo Ward Choice"));
    QVERIFY(fixture.messages.shown().isEmpty());
}

void StreetMenuTest::aNewChangeDropsWhatCouldBeRedone()
{
    WindowFixture fixture;
    fixture.start();
    QTest::mouseClick(fixture.form().cmdGenerate, Qt::LeftButton);
    Item(fixture, "mnuStreetUndo")->trigger();
    QVERIFY(Item(fixture, "mnuStreetRedo")->isEnabled());
    // A fresh Generate after an undo empties the redo side. The Redo label then falls back to the
    // bare "&Redo".
    QTest::mouseClick(fixture.form().cmdGenerate, Qt::LeftButton);
    QVERIFY(!Item(fixture, "mnuStreetRedo")->isEnabled());
    QCOMPARE(Item(fixture, "mnuStreetRedo")->text(), QStringLiteral("&Redo"));
}

void StreetMenuTest::aCountTypedSinceTheLastStepIsUndoneFirstAndRedone()
{
    WindowFixture fixture;
    fixture.start();
    QTest::mouseClick(fixture.form().cmdGenerate, Qt::LeftButton);
    const Shown generated = ShownBy(fixture);
    // setText on the count box alone makes a change that is undone first, under the step name
    // "Building Count".
    fixture.form().txtShops->setText(QStringLiteral("12"));
    const Shown typed = ShownBy(fixture);
    Item(fixture, "mnuStreetUndo")->trigger();
    QVERIFY(ShownBy(fixture) == generated);
    QCOMPARE(Item(fixture, "mnuStreetRedo")->text(), QStringLiteral("&Redo Building Count"));
    Item(fixture, "mnuStreetRedo")->trigger();
    QVERIFY(ShownBy(fixture) == typed);
}

void StreetMenuTest::storedNotesAreAStepAndCtrlZInTheNotesBoxStaysTheBoxs()
{
    WindowFixture fixture;
    fixture.start();
    QWidget *map = fixture.form().picStreetMap;
    const street::BuildingRecord first = fixture.street().buildings()[0];
    // The pointer hovers over the cell before the click, as a real user's pointer does. The click
    // on the first building's cell focuses the notes box.
    Hover(map, CellCentre(first));
    QTest::mouseClick(map, Qt::LeftButton, {}, CellCentre(first));
    QPlainTextEdit *notes = fixture.form().txtNotes;
    QVERIFY(notes->hasFocus());
    notes->selectAll();
    QTest::keyClicks(notes, QStringLiteral("Ask for Tom"));
    // With focus in the notes box, Ctrl+Z goes to the box's own text undo. It does not reach the
    // Street menu, whose Undo stays disabled.
    QTest::keyClick(notes, Qt::Key_Z, Qt::ControlModifier);
    // The box took back its typing; the street did not move.
    QVERIFY(notes->toPlainText() != QStringLiteral("Ask for Tom"));
    QCOMPARE(fixture.street().buildings()[0], first);
    QVERIFY(!Item(fixture, "mnuStreetUndo")->isEnabled());

    // The text is set without any undo history in the box. Clicking the same cell again stores it
    // into the record as an undoable "Notes" step.
    notes->setPlainText(QStringLiteral("Ask for Tom"));
    QTest::mouseClick(map, Qt::LeftButton, {}, CellCentre(first));
    QCOMPARE(fixture.street().buildings()[0].Notes, std::string("Ask for Tom"));
    QCOMPARE(Item(fixture, "mnuStreetUndo")->text(), QStringLiteral("&Undo Notes"));
    Item(fixture, "mnuStreetUndo")->trigger();
    QCOMPARE(fixture.street().buildings()[0], first);
}

void StreetMenuTest::aFailedGenerationThatChangedRecordsIsUndone()
{
    WindowFixture fixture;
    fixture.start();
    const Shown startUp = ShownBy(fixture);
    // Without goods, the map building fails at the first shop after the records were drawn.
    fixture.writeFile(QStringLiteral("city.dat"),
                      QByteArray(kSmallCity).replace("[Goods]", "[Wares]"));
    fixture.form().txtShops->setText(QStringLiteral("30"));
    QTest::mouseClick(fixture.form().cmdGenerate, Qt::LeftButton);
    // The failure is both reported and recorded: the records already differ from start-up, and
    // "Generate" is offered for undo.
    QVERIFY(!fixture.messages.shown().isEmpty());
    QVERIFY(fixture.street().buildings() != startUp.buildings);
    QCOMPARE(Item(fixture, "mnuStreetUndo")->text(), QStringLiteral("&Undo Generate"));
    Item(fixture, "mnuStreetUndo")->trigger();
    QVERIFY(ShownBy(fixture) == startUp);
}

void StreetMenuTest::aCommandThatThrowsLeavesTheStreetToTheNextCommand()
{
    WindowFixture fixture;
    fixture.start();
    const Shown startUp = ShownBy(fixture);
    ui::StreetSession &session = fixture.window->session();
    // Thrown inside another command: every level unwinds, and the exception is passed on.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, session.run("Generate", [&] {
        session.run("Ward Choice", [] { throw std::runtime_error("disk gone"); });
    }));
    // Once both levels have unwound, the session must not report itself busy, or the click below
    // would not start a step of its own.
    QVERIFY(!session.isBusy());

    // The next command is a step of undo, its street has a number, and undo takes it back.
    QTest::mouseClick(fixture.form().cmdGenerate, Qt::LeftButton);
    // The optional number must be set, which shows the command after the throw finished a full
    // generation.
    QVERIFY(fixture.window->streetNumber());
    QCOMPARE(Item(fixture, "mnuStreetUndo")->text(), QStringLiteral("&Undo Generate"));
    Item(fixture, "mnuStreetUndo")->trigger();
    QVERIFY(ShownBy(fixture) == startUp);
}

void StreetMenuTest::aStreetNumberMakesTheSameStreetAgain()
{
    WindowFixture fixture;
    fixture.start();
    QTest::mouseClick(fixture.form().cmdGenerate, Qt::LeftButton);
    // The number is the seed behind the street just generated. It is empty when no such street
    // exists, hence the check.
    const std::optional<std::uint32_t> number = fixture.window->streetNumber();
    QVERIFY(number);
    const Shown made = ShownBy(fixture);
    // A second Generate draws a different street, so restoring the first one below is a visible
    // change.
    QTest::mouseClick(fixture.form().cmdGenerate, Qt::LeftButton);
    QVERIFY(fixture.street().buildings() != made.buildings);

    // The answer is queued before the trigger because the trigger blocks inside the dialog.
    AnswerNumberDialog(QString::number(*number), QDialogButtonBox::Ok);
    Item(fixture, "mnuStreetNumber")->trigger();
    QVERIFY(ShownBy(fixture) == made);
    QCOMPARE(Item(fixture, "mnuStreetUndo")->text(), QStringLiteral("&Undo Street Number"));

    // The street core alone, seeded with the number, makes the same street.
    street::testing::FakeHost host;
    // FakeHost stands in for the window and supplies the same count text, so the core asks for the
    // same number of buildings.
    host.countText = fixture.form().txtShops->text().toStdString();
    street::Street core(host);
    core.setDataFilePath(fixture.street().dataFilePath());
    // Data is read first, the generator is seeded next, and the ward is chosen last. Under that
    // order the core alone must produce the window's buildings.
    core.ReadStreetData();
    street::Random().seed(*number);
    core.chooseWard(fixture.street().currentWard());
    QVERIFY(core.buildings() == made.buildings);
}

void StreetMenuTest::theStreetNumberDialogRefusesWhatIsNoNumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("lowest") << QStringLiteral("0") << true;
    // 4294967295 is 2^32 - 1, the largest std::uint32_t; the next row is one past it and must
    // disable Ok.
    QTest::newRow("highest") << QStringLiteral("4294967295") << true;
    QTest::newRow("one too many") << QStringLiteral("4294967296") << false;
    QTest::newRow("letters") << QStringLiteral("12ab") << true; // the letters are never typed in
    // Accepted, like the letters row: by the expectation, what is left in the box after typing is
    // still a valid number.
    QTest::newRow("sign") << QStringLiteral("-5") << true;
    // An empty box is refused, so Ok stays disabled and the helper falls back to Cancel.
    QTest::newRow("nothing") << QString() << false;
}

void StreetMenuTest::theStreetNumberDialogRefusesWhatIsNoNumber()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    WindowFixture fixture;
    fixture.start();
    const Shown before = ShownBy(fixture);
    bool makeEnabled = false;
    AnswerNumberDialog(typed, QDialogButtonBox::Ok, &makeEnabled);
    Item(fixture, "mnuStreetNumber")->trigger();
    // This compares Ok's state as the helper recorded it after typing with the row's expectation.
    QCOMPARE(makeEnabled, accepted);
    // The street must stay exactly as it was when the entry is refused, and must change when it is
    // accepted.
    QCOMPARE(ShownBy(fixture) == before, !accepted);
}

void StreetMenuTest::theStreetShownIsKeptForTheNextRun()
{
    WindowFixture fixture;
    const std::filesystem::path state =
        std::filesystem::path(fixture.programFolder().toStdString()) / "state" / "orvane";
    std::filesystem::create_directories(state);
    // An earlier run's kept street is planted first, to show that start-up moves it aside.
    QFile old(QString::fromStdString((state / "last-street.csv").string()));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("Old Ward\r\n");
    old.close();

    fixture.keepStreetsIn(state);
    fixture.start();
    // QTRY_COMPARE polls because the start-up street is kept only once the window is first
    // painted, which happens after start() returns.
    QTRY_COMPARE(ReadFile(state / "last-street.csv"), SavedBytes(fixture));
    // Start-up moved the old file to previous-street.csv unchanged.
    QCOMPARE(ReadFile(state / "previous-street.csv"), QByteArray("Old Ward\r\n"));
    // The number file holds the decimal seed followed by a newline.
    QCOMPARE(ReadFile(state / "last-street.number"),
             QByteArray::number(*fixture.window->streetNumber()) + '\n');

    QTest::mouseClick(fixture.form().cmdGenerate, Qt::LeftButton);
    // After a Generate the kept file is current at once, so a plain comparison is enough.
    QCOMPARE(ReadFile(state / "last-street.csv"), SavedBytes(fixture));
    Item(fixture, "mnuStreetUndo")->trigger();
    QCOMPARE(ReadFile(state / "last-street.csv"), SavedBytes(fixture));
    // Undo rewrites last-street.csv but leaves previous-street.csv alone, so only start-up rotates
    // the files.
    QCOMPARE(ReadFile(state / "previous-street.csv"), QByteArray("Old Ward\r\n"));
}

// The start-up street is kept once it is first painted; a window closed before that, say one
// started minimized, keeps it as it closes.
void StreetMenuTest::aStreetNeverPaintedIsKeptWhenTheWindowCloses()
{
    WindowFixture fixture;
    const std::filesystem::path state =
        std::filesystem::path(fixture.programFolder().toStdString()) / "state";
    fixture.keepStreetsIn(state);
    // Form_Load loads the street without start(), so the window is never painted and nothing has
    // been kept yet.
    fixture.window->Form_Load();
    QVERIFY(!std::filesystem::exists(state / "last-street.csv"));
    fixture.window->close();
    QCOMPARE(ReadFile(state / "last-street.csv"), SavedBytes(fixture));
}

void StreetMenuTest::aStateFolderThatCannotBeWrittenIsReportedOnce()
{
    WindowFixture fixture;
    // A file where the folder should be.
    const QString blocker = fixture.writeFile(QStringLiteral("state"), "not a folder");
    fixture.keepStreetsIn(std::filesystem::path(blocker.toStdString()) / "orvane");
    fixture.start();
    QTest::mouseClick(fixture.form().cmdGenerate, Qt::LeftButton);
    QTest::mouseClick(fixture.form().cmdGenerate, Qt::LeftButton);
    // Two Generates each try to keep the street, yet only one message appears. Generate stays
    // usable after the failure.
    QCOMPARE(fixture.messages.shown().size(), 1);
    QVERIFY(
        fixture.messages.shown().front().text.contains(QStringLiteral("cannot keep the street")));
    QVERIFY(fixture.form().cmdGenerate->isEnabled());
}

void StreetMenuTest::theLastRunsStreetIsReopenedAsAStep()
{
    WindowFixture fixture;
    const std::filesystem::path state =
        std::filesystem::path(fixture.programFolder().toStdString()) / "state";
    fixture.keepStreetsIn(state);
    fixture.start();
    // The notes box is emptied so the ended street carries no stray notes that could leave its
    // saved bytes different.
    fixture.form().txtNotes->setPlainText(QString()); // nothing typed
    QTest::mouseClick(fixture.form().cmdGenerate, Qt::LeftButton);
    const Shown ended = ShownBy(fixture);
    const QByteArray endedBytes = SavedBytes(fixture);
    const std::optional<std::uint32_t> endedNumber = fixture.window->streetNumber();
    QVERIFY(endedNumber);

    // The next run: start-up makes a new street and keeps the last one aside, even when the
    // command comes before the new street is on the screen and kept.
    fixture.keepStreetsIn(state);
    // The fixture is pointed at the same state folder before a new start(), so the second window
    // finds the first run's files.
    fixture.start();
    const Shown startUp = ShownBy(fixture);
    // The reopen is triggered straight after start(), before the new street has been painted and
    // kept.
    Item(fixture, "mnuStreetReopenLast")->trigger();
    // Even so, the first run's street has already been moved aside to previous-street.csv.
    QCOMPARE(ReadFile(state / "previous-street.csv"), endedBytes);
    QVERIFY(fixture.messages.shown().isEmpty());
    QCOMPARE(SavedBytes(fixture), endedBytes);
    // The cells and the map picture must match too, not just the saved bytes, since both are
    // rebuilt from the reopened list.
    QVERIFY(fixture.street().mapCells() == ended.cells);
    QCOMPARE(fixture.window->mapImage().image(), ended.map);
    // The number kept beside the street comes back with it.
    QCOMPARE(fixture.window->streetNumber(), endedNumber);
    QCOMPARE(Item(fixture, "mnuStreetUndo")->text(), QStringLiteral("&Undo Reopen Last Street"));
    Item(fixture, "mnuStreetUndo")->trigger();
    QVERIFY(ShownBy(fixture) == startUp);
}

void StreetMenuTest::openStreetShowsASavedListAndABadOneChangesNothing()
{
    WindowFixture fixture;
    fixture.start();
    // The first line names the ward in another case and with a trailing space. Fields are quoted,
    // an inner quote is doubled, one type contains a comma, and the last code is blank.
    const QString good = fixture.writeFile(
        QStringLiteral("good.csv"), "hill ward \r\n"
                                    "\"Inn\",\"JE\",\"Grand Clean\",\"Ask for \"\"Tom\"\"\"\r\n"
                                    "\"Shop, Baker\",\"BA\",\"Low Clean\",\"\"\r\n"
                                    "\"Residence\",\"  \",\"Low Clean\",\"\"\r\n");
    fixture.files.queuePath(good);
    Item(fixture, "mnuStreetOpen")->trigger();
    // "hill ward " is matched to the second radio button, so the caption match ignores case and
    // the trailing space.
    QCOMPARE(fixture.street().currentWard(), 1);
    QVERIFY(fixture.form().optWard[1]->isChecked());
    // The count box shows 3, the number of building rows in the file.
    QCOMPARE(fixture.form().txtShops->text(), QStringLiteral("3"));
    // The file's columns put the type before the code, while BuildingRecord takes the code first.
    // The doubled quotes come back as single ones.
    QCOMPARE(fixture.street().buildings()[0],
             (street::BuildingRecord{"JE", "Inn", "Grand Clean", "Ask for \"Tom\""}));
    // BA is a street cell of this map, not a free lot: placed all the same, and said so.
    QCOMPARE(fixture.street().mapCells()[1][0], street::IconCodeForType("Shop, Baker"));
    QCOMPARE(fixture.messages.shown().size(), 1);
    QVERIFY(fixture.messages.shown().front().text.contains(QStringLiteral("1 building stands")));

    const Shown opened = ShownBy(fixture);
    const QString bad =
        fixture.writeFile(QStringLiteral("bad.csv"), "Hill Ward\r\n\"Inn\",\"JE\",\"\",\"\"\r\n"
                                                     "\"Inn\",\"JE\",\"\",\"\"\r\n");
    fixture.files.queuePath(bad);
    Item(fixture, "mnuStreetOpen")->trigger();
    QCOMPARE(fixture.messages.shown().size(), 2);
    QVERIFY2(fixture.messages.shown().back().text.contains(QStringLiteral("bad.csv")),
             qPrintable(fixture.messages.shown().back().text));
    QVERIFY(fixture.messages.shown().back().text.contains(QStringLiteral("line 3")));
    // A rejected list changes nothing: the snapshot equals the one taken after the good open.
    QVERIFY(ShownBy(fixture) == opened);
}

QTEST_MAIN(StreetMenuTest)
#include "streetmenu_test.moc"
