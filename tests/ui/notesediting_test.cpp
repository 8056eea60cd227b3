/*
 * Qt Test cases that drive the main window through a WindowFixture and check how the notes of a
 * building are edited and kept. A test hovers over and clicks a building's cell on the street map
 * to start editing its notes, types text, then runs one command that ends the editing. A data
 * table pairs each command with where the typed text must then be found: through Undo, in the
 * street, in a saved list or in the last-street file. File dialog and printer answers are set on
 * the fixture before the command that asks for them. Other cases check that typing follows
 * existing notes, that the detail boxes look readable while disabled, that File menu items open
 * their own dialogs, and that opening a list shows the street core's message.
 */
#include "tests/support/windowfixture.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <filesystem>

namespace {

QByteArray ReadAll(const QString &path)
{
    // A file that cannot be opened gives an empty array, so the contains() checks that use it fail
    // instead of stopping the run.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QAction *Item(WindowFixture &fixture, const char *name)
{
    // findChild gives null when no action has that object name, and callers use the result without
    // a check.
    return fixture.window->findChild<QAction *>(QString::fromLatin1(name));
}

// The widget point over the middle of a building's cell (the map sits inside a one-pixel border).
QPoint CentreOf(const street::BuildingRecord &record)
{
    // Cells are 32 pixels wide, and letters count from 'A'. For example, Location "BC" gives x = 1
    // + 1*32 + 16 = 49 and y = 1 + 2*32 + 16 = 81.
    return {1 + (record.Location[0] - 'A') * 32 + 16, 1 + (record.Location[1] - 'A') * 32 + 16};
}

// Starts writing the notes of building `index` as the user does: hover, then click.
void StartNotes(WindowFixture &fixture, int index)
{
    QWidget *map = fixture.form().picStreetMap;
    const QPoint at = CentreOf(fixture.street().buildings()[index]);
    // Moving one pixel off the centre first makes the next move a real change of position, so the
    // map sees the hover before the click.
    QTest::mouseMove(map, at + QPoint(1, 0));
    QTest::mouseMove(map, at);
    QTest::mouseClick(map, Qt::LeftButton, {}, at);
}

// The commands that end the writing of notes.
enum class Command {
    Generate,
    WardOption,
    LoadData,
    OpenStreet,
    StreetNumber,
    ReopenLastStreet,
    Save,
    Print,
    ExportPdf,
    ExitButton,
    CloseButton
};

// Where the notes typed must show after the command.
enum class Kept { ByUndo, InTheStreet, InSavedFile, InLastStreet };

} // namespace

// These declarations let addColumn and QFETCH carry the two enums as test data.
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Kept)

class NotesEditingTest : public QObject {
    Q_OBJECT
private slots:
    void notesTypedAreKeptByEveryCommandThatEndsTheirEditing_data();
    void notesTypedAreKeptByEveryCommandThatEndsTheirEditing();
    void typingFollowsTheNotesAlreadyThere();
    void detailBoxesStayDisabledButReadable();
    void fileMenuItemsRunTheirOwnCommands_data();
    void fileMenuItemsRunTheirOwnCommands();
    void openingAListShowsTheCoresWords();
};

void NotesEditingTest::notesTypedAreKeptByEveryCommandThatEndsTheirEditing_data()
{
    QTest::addColumn<Command>("command");
    QTest::addColumn<Kept>("kept");
    QTest::newRow("Generate") << Command::Generate << Kept::ByUndo;
    QTest::newRow("ward option") << Command::WardOption << Kept::ByUndo;
    QTest::newRow("Load Data") << Command::LoadData << Kept::ByUndo;
    QTest::newRow("Open Street") << Command::OpenStreet << Kept::ByUndo;
    QTest::newRow("Street Number") << Command::StreetNumber << Kept::ByUndo;
    QTest::newRow("Reopen Last Street") << Command::ReopenLastStreet << Kept::InTheStreet;
    QTest::newRow("Save") << Command::Save << Kept::InSavedFile;
    QTest::newRow("Print") << Command::Print << Kept::InTheStreet;
    QTest::newRow("Export Street as PDF") << Command::ExportPdf << Kept::InTheStreet;
    QTest::newRow("Exit") << Command::ExitButton << Kept::InLastStreet;
    QTest::newRow("close button") << Command::CloseButton << Kept::InLastStreet;
}

// Regression: these commands used to end the editing and throw the text typed away.
void NotesEditingTest::notesTypedAreKeptByEveryCommandThatEndsTheirEditing()
{
    QFETCH(Command, command);
    QFETCH(Kept, kept);
    WindowFixture fixture;
    // The fixture keeps its street files in the state folder, and the InLastStreet case later
    // reads last-street.csv from it.
    const std::filesystem::path state =
        std::filesystem::path(fixture.programFolder().toStdString()) / "state";
    fixture.keepStreetsIn(state);
    fixture.start();
    StartNotes(fixture, 0);
    // The typed text is added to what the box already holds, so typed below is the full notes
    // text, old notes included.
    QTest::keyClicks(fixture.form().txtNotes, QStringLiteral(" owes the Guild"));
    const QString typed = fixture.form().txtNotes->toPlainText();
    // The empty saved.csv exists for every row, but only the Save case gives its path to the file
    // dialog.
    const QString saved = fixture.writeFile(QStringLiteral("saved.csv"), {});

    switch (command) {
    case Command::Generate:
        QTest::mouseClick(fixture.form().cmdGenerate, Qt::LeftButton);
        break;
    case Command::WardOption:
        // This clicks the second ward button, so the ward chosen changes.
        QTest::mouseClick(fixture.form().optWard[1], Qt::LeftButton);
        break;
    case Command::LoadData:
        // Answering the load dialog with the program's own data file reloads it.
        fixture.files.queuePath(fixture.programFolder() + QStringLiteral("/city.dat"));
        Item(fixture, "mnuFile1")->trigger();
        break;
    case Command::OpenStreet:
        // The list holds a ward line and one building, so opening it replaces the street shown.
        fixture.files.queuePath(fixture.writeFile(
            QStringLiteral("other.csv"), "Hill Ward\r\n\"Inn\",\"AA\",\"Grand Clean\",\"\"\r\n"));
        Item(fixture, "mnuStreetOpen")->trigger();
        break;
    case Command::StreetNumber:
        // trigger() opens a modal dialog and does not return until it closes, so a zero timer
        // queued beforehand runs inside the dialog's event loop and presses OK.
        QTimer::singleShot(0, [] {
            QApplication::activeModalWidget()
                ->findChild<QDialogButtonBox *>()
                ->button(QDialogButtonBox::Ok)
                ->click();
        });
        Item(fixture, "mnuStreetNumber")->trigger();
        break;
    case Command::ReopenLastStreet:
        Item(fixture, "mnuStreetReopenLast")->trigger(); // no earlier run: told so
        break;
    case Command::Save:
        fixture.files.queuePath(saved);
        QTest::mouseClick(fixture.form().cmdSaveList, Qt::LeftButton);
        break;
    case Command::Print:
        // The print dialog is answered with a PDF file, so printing writes to disk instead of a
        // printer.
        fixture.printer.answerWithPdf(fixture.programFolder() + QStringLiteral("/printed.pdf"));
        QTest::mouseClick(fixture.form().cmdPrint, Qt::LeftButton);
        break;
    case Command::ExportPdf:
        fixture.files.queuePath(fixture.programFolder() + QStringLiteral("/street.pdf"));
        Item(fixture, "mnuStreetExportPdf")->trigger();
        break;
    case Command::ExitButton:
        QTest::mouseClick(fixture.form().cmdExit, Qt::LeftButton);
        break;
    case Command::CloseButton:
        fixture.window->close();
        break;
    }

    // Whatever the command, editing must have ended and the notes box must be disabled again.
    QVERIFY(!fixture.window->buildingDetails().isEditing());
    QVERIFY(!fixture.form().txtNotes->isEnabled());
    const std::string notes = typed.toStdString();
    switch (kept) {
    case Kept::ByUndo:
        // These commands replace the street, so one Undo brings it back. The Undo item must then
        // still offer the notes edit as the next step, and building 0 must hold the typed text.
        Item(fixture, "mnuStreetUndo")->trigger();
        QCOMPARE(Item(fixture, "mnuStreetUndo")->text(), QStringLiteral("&Undo Notes"));
        QCOMPARE(fixture.street().buildings()[0].Notes, notes);
        break;
    case Kept::InTheStreet:
        QCOMPARE(fixture.street().buildings()[0].Notes, notes);
        QCOMPARE(Item(fixture, "mnuStreetUndo")->text(), QStringLiteral("&Undo Notes"));
        break;
    case Kept::InSavedFile:
        // A saved row ends with the quoted notes field and CRLF. On failure the file's contents
        // are printed.
        QVERIFY2(ReadAll(saved).contains(",\"" + typed.toUtf8() + "\"\r\n"),
                 ReadAll(saved).constData());
        break;
    case Kept::InLastStreet:
        // Exit and closing the window write the street to last-street.csv in the state folder
        // given to keepStreetsIn.
        QVERIFY(ReadAll(QString::fromStdString((state / "last-street.csv").string()))
                    .contains(typed.toUtf8()));
        break;
    }
}

// Regression: the words typed used to run into the start of the goods already noted.
void NotesEditingTest::typingFollowsTheNotesAlreadyThere()
{
    WindowFixture fixture;
    fixture.start();
    // The search looks at indexes 0 to 6 only, and the QVERIFY below fails the test if none of
    // them has notes.
    int index = 0; // the first building of the street with notes of its own (goods, contents)
    while (index < 7 && fixture.street().buildings()[index].Notes.empty())
        ++index;
    QVERIFY(index < 7);
    const QString before = QString::fromStdString(fixture.street().buildings()[index].Notes);
    StartNotes(fixture, index);
    QTest::keyClicks(fixture.form().txtNotes, QStringLiteral(", sold out"));
    // The new words must come after the old notes, with nothing lost or reordered.
    QCOMPARE(fixture.form().txtNotes->toPlainText(), before + QStringLiteral(", sold out"));
}

void NotesEditingTest::detailBoxesStayDisabledButReadable()
{
    WindowFixture fixture;
    fixture.start();
    const ui::MainWindowForm &form = fixture.form();
    for (const QPlainTextEdit *box :
         {form.txtType, form.txtLocation, form.txtDesc, form.txtNotes}) {
        QVERIFY(!box->isEnabled());
        // The disabled text colour must match the active one, so the boxes' contents stay readable
        // while the user cannot edit them.
        QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Text),
                 box->palette().color(QPalette::Active, QPalette::Text));
    }
}

void NotesEditingTest::fileMenuItemsRunTheirOwnCommands_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("dialog"); // the file dialog's title, if any
    QTest::addColumn<int>("printers");   // printer dialogs shown
    QTest::addColumn<bool>("visible");   // the window afterwards
    // An empty dialog title means the item must open no file dialog. printers counts the print
    // dialogs expected, and visible is whether the window stays open.
    QTest::newRow("Load Data") << "mnuFile1"
                               << "Load Street Data" << 0 << true;
    QTest::newRow("Save Street") << "mnuFile2"
                                 << "Save Street Info" << 0 << true;
    QTest::newRow("Print Street") << "mnuFile3" << QString() << 1 << true;
    QTest::newRow("Exit") << "mnuFile5" << QString() << 0 << false;
}

void NotesEditingTest::fileMenuItemsRunTheirOwnCommands()
{
    QFETCH(QString, item);
    QFETCH(QString, dialog);
    QFETCH(int, printers);
    QFETCH(bool, visible);
    WindowFixture fixture;
    fixture.start();
    // The print dialog is answered with Cancel, so Print Street shows one dialog and prints
    // nothing.
    fixture.printer.answerWithCancel();
    fixture.window->findChild<QAction *>(item)->trigger();
    // The item must open exactly one file dialog when a title is given, and none otherwise.
    QCOMPARE(fixture.files.requests().size(), dialog.isEmpty() ? 0 : 1);
    if (!dialog.isEmpty())
        QCOMPARE(fixture.files.requests().front().request.title, dialog);
    QCOMPARE(fixture.printer.calls().size(), printers);
    // Only Exit leaves the window hidden.
    QCOMPARE(fixture.window->isVisible(), visible);
    // None of these items may show a message box.
    QVERIFY(fixture.messages.shown().isEmpty());
}

// The window shows what the street core says of an opened list, in its words.
void NotesEditingTest::openingAListShowsTheCoresWords()
{
    WindowFixture fixture;
    fixture.start();
    // BA is a street cell of the test town's map.
    fixture.files.queuePath(fixture.writeFile(QStringLiteral("lost.csv"),
                                              "Dock Ward\r\n\"Inn\",\"BA\",\"Grand\",\"\"\r\n"));
    Item(fixture, "mnuStreetOpen")->trigger();
    // Both findings, the unknown ward and the building on a non-free cell, come in a single
    // message, one per line.
    QCOMPARE(fixture.messages.shown().size(), 1);
    QCOMPARE(fixture.messages.shown().front().text,
             QStringLiteral("The ward \"Dock Ward\" of lost.csv is none of this data file's "
                            "wards, so the street is shown in the ward chosen before.\n"
                            "1 building stands of lost.csv on cells that are not free lots of "
                            "this data file's map."));
}

QTEST_MAIN(NotesEditingTest)
#include "notesediting_test.moc"
