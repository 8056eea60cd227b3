/*
 * Checks the building-detail boxes of the main window by driving the street map with simulated
 * mouse input. Hovering fills the type, location, description and notes boxes from the building
 * under the pointer. A click starts editing that building's notes and a second click stores them.
 * A double-click on an Inn launches the companion program named in the profile. Each test builds
 * its own WindowFixture and calls start() before touching the form, and the helpers find free
 * cells, regenerate streets until a wanted building type appears, and send the desktop's
 * double-click event sequence.
 */
#include "platform/profilestore.h"
#include "platform/programlauncher.h"
#include "street/model.h"
#include "tests/support/fakecompanion.h"
#include "tests/support/mappointer.h"
#include "tests/support/windowfixture.h"
#include "ui/buildingdetails.h"
#include "ui/streetmapwidget.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// The desktop delivers a double-click as press, release, double-click, release.
void DoubleClick(QWidget *widget, QPoint at)
{
    // The press and release come before mouseDClick so the map sees an ordinary first click;
    // doubleClickOnAnInnStartsTheCompanion relies on that first press to begin editing.
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

QStringList Boxes(const ui::MainWindowForm &form)
{
    // The order is type, location, description, notes, which every expected QStringList below
    // follows.
    return {form.txtType->toPlainText(), form.txtLocation->toPlainText(),
            form.txtDesc->toPlainText(), form.txtNotes->toPlainText()};
}

// A cell no building of the street stands on.
QPoint EmptyCell(street::Street &street)
{
    // Scans each column top to bottom and returns the centre of the first cell whose location code
    // no building uses; when every cell is taken it returns the default QPoint (0,0), which may
    // lie on a building.
    for (int column = 0; column < street::kMapColumns; ++column)
        for (int row = 0; row < street::kMapRows; ++row) {
            const std::string code = street::LocationCode(column, row);
            bool taken = false;
            for (const street::BuildingRecord &record : street.buildings())
                taken = taken || record.Location == code;
            if (!taken)
                return CellCentre(column, row);
        }
    return {};
}

// Generates thirty-building streets until one has a building of `type`; its index.
int GenerateUntil(WindowFixture &fixture, const std::string &type)
{
    // Sets the count box to thirty so all thirty records are candidates; the scan below reads
    // indices 0 to 29.
    fixture.form().txtShops->setText(QStringLiteral("30"));
    // The street as started is checked before the first Generate click, so twenty streets are
    // examined; the street made by the last click is never scanned.
    for (int attempt = 0; attempt < 20; ++attempt) {
        for (int index = 0; index < 30; ++index)
            if (fixture.street().buildings()[index].Type == type)
                return index;
        fixture.form().cmdGenerate->click();
    }
    return -1;
}

// Double-clicks the first building of `type` on a street that has one; false when none came up.
bool DoubleClickFirst(WindowFixture &fixture, const std::string &type)
{
    const int index = GenerateUntil(fixture, type);
    if (index < 0)
        return false;
    QWidget *map = fixture.form().picStreetMap;
    const QPoint at = CellCentre(fixture.street().buildings()[index]);
    // Hovering first selects the building, the same order clickTypeClickStoresNotes uses before
    // its click.
    Hover(map, at);
    DoubleClick(map, at);
    return true;
}

} // namespace

// Each private slot runs as one test; a slot ending in _data supplies rows to the slot of the same
// name.
class BuildingDetailsTest : public QObject {
    Q_OBJECT
private slots:
    void hoverShowsTheBuildingUnderThePointer();
    void hoverLeavesBoxesAloneWithoutAStreet_data();
    void hoverLeavesBoxesAloneWithoutAStreet();
    void hoverStopsAtTheCountBox();
    void clickTypeClickStoresNotes();
    void wardChosenWhileEditingDropsTheTyping();
    void doubleClickOnAnInnStartsTheCompanion();
    void doubleClickElsewhereStartsNothing();
    void innWithoutCompanionTellsTheUser();
    void companionThatCannotStartIsNamed();
};

void BuildingDetailsTest::hoverShowsTheBuildingUnderThePointer()
{
    WindowFixture fixture;
    fixture.start();
    QWidget *map = fixture.form().picStreetMap;
    const street::BuildingRecord record = fixture.street().buildings()[3];
    Hover(map, CellCentre(record));
    QCOMPARE(Boxes(fixture.form()), QStringList({QString::fromStdString(record.Type),
                                                 QString::fromStdString(record.Location),
                                                 QString::fromStdString(record.Description),
                                                 QString::fromStdString(record.Notes)}));
    // The selection index is the position of the hovered record, here 3.
    QCOMPARE(fixture.window->buildingDetails().SelectedBuilding, 3);

    Hover(map, EmptyCell(fixture.street()));
    // An empty cell on a street with a valid count clears all four boxes.
    QCOMPARE(Boxes(fixture.form()), QStringList({"", "", "", ""}));
}

void BuildingDetailsTest::hoverLeavesBoxesAloneWithoutAStreet_data()
{
    QTest::addColumn<QString>("count");
    // Each row is a count box value that names no positive number of buildings.
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-3";
    QTest::newRow("letters") << "many";
    QTest::newRow("far below zero") << "-99999";
}

void BuildingDetailsTest::hoverLeavesBoxesAloneWithoutAStreet()
{
    QFETCH(QString, count);
    WindowFixture fixture;
    fixture.start();
    QWidget *map = fixture.form().picStreetMap;
    // Hovering a building first gives the boxes content, so the final compare can tell "left
    // alone" from "cleared".
    Hover(map, CellCentre(fixture.street().buildings()[0]));
    const QStringList shown = Boxes(fixture.form());
    fixture.form().txtShops->setText(count);
    Hover(map, EmptyCell(fixture.street()));
    QCOMPARE(Boxes(fixture.form()), shown);
}

void BuildingDetailsTest::hoverStopsAtTheCountBox()
{
    WindowFixture fixture;
    fixture.start();
    fixture.form().txtShops->setText(QStringLiteral("3"));
    QWidget *map = fixture.form().picStreetMap;
    Hover(map, CellCentre(fixture.street().buildings()[2]));
    QCOMPARE(fixture.form().txtType->toPlainText(),
             QString::fromStdString(fixture.street().buildings()[2].Type));
    // With the count at 3 only buildings 0 to 2 are shown; buildings 3 to 6 still stand on the
    // map, yet hovering them gives blank boxes.
    for (int index = 3; index <= 6; ++index) {
        Hover(map, CellCentre(fixture.street().buildings()[index]));
        QCOMPARE(Boxes(fixture.form()), QStringList({"", "", "", ""}));
    }
}

void BuildingDetailsTest::clickTypeClickStoresNotes()
{
    WindowFixture fixture;
    fixture.start();
    QWidget *map = fixture.form().picStreetMap;
    const QPoint building = CellCentre(fixture.street().buildings()[1]);
    Hover(map, building);
    // A click on the hovered building starts editing: I-beam cursor, notes box enabled and
    // focused.
    QTest::mouseClick(map, Qt::LeftButton, {}, building);
    QVERIFY(fixture.window->buildingDetails().isEditing());
    QCOMPARE(fixture.window->cursor().shape(), Qt::IBeamCursor);
    QVERIFY(fixture.form().txtNotes->isEnabled());
    QVERIFY(fixture.form().txtNotes->hasFocus());

    // Selecting all first makes the typed text replace the existing notes; the embedded quotes
    // check that the text is stored exactly as typed.
    fixture.form().txtNotes->selectAll();
    QTest::keyClicks(fixture.form().txtNotes, QStringLiteral("Owner owes the \"Guild\""));
    Hover(map, EmptyCell(fixture.street())); // ignored while editing
    QCOMPARE(fixture.form().txtType->toPlainText(),
             QString::fromStdString(fixture.street().buildings()[1].Type));
    // A second click on the same building ends editing and writes the notes into record 1.
    QTest::mouseClick(map, Qt::LeftButton, {}, building);

    QVERIFY(!fixture.window->buildingDetails().isEditing());
    QVERIFY(!fixture.form().txtNotes->isEnabled());
    QCOMPARE(fixture.street().buildings()[1].Notes, std::string("Owner owes the \"Guild\""));
    // Hovering away and back reloads the boxes from the record, so the compare proves the notes
    // live in the street and not just in the widget.
    Hover(map, EmptyCell(fixture.street()));
    Hover(map, building);
    QCOMPARE(fixture.form().txtNotes->toPlainText(), QStringLiteral("Owner owes the \"Guild\""));
}

void BuildingDetailsTest::wardChosenWhileEditingDropsTheTyping()
{
    WindowFixture fixture;
    fixture.start();
    QWidget *map = fixture.form().picStreetMap;
    const QPoint building = CellCentre(fixture.street().buildings()[0]);
    Hover(map, building);
    QTest::mouseClick(map, Qt::LeftButton, {}, building);
    QTest::keyClicks(fixture.form().txtNotes, QStringLiteral("lost"));
    // Choosing a ward while editing ends the edit; the typed "lost" must reach no record.
    QTest::mouseClick(fixture.form().optWard[1], Qt::LeftButton);
    QVERIFY(!fixture.window->buildingDetails().isEditing());
    for (const street::BuildingRecord &record : fixture.street().buildings())
        QVERIFY(record.Notes.find("lost") == std::string::npos);
}

void BuildingDetailsTest::doubleClickOnAnInnStartsTheCompanion()
{
    QTemporaryDir logFolder;
    const QString log = logFolder.filePath(QStringLiteral("companion.log"));
    // Set before the launcher runs, so the started companion process inherits it; it names the log
    // that FakeCompanionRuns reads below.
    qputenv("ORVANE_FAKE_COMPANION_LOG", log.toLocal8Bit());
    // A real launcher replaces the fixture's recorder here, so a process actually starts.
    platform::QtProgramLauncher launcher;
    WindowFixture fixture(kSmallCity, 7, &launcher);
    // The companion's path is kept in the profile under this section and key; the other companion
    // tests set it to an existing path, leave it unset, or set it to one that cannot start.
    platform::ProfileStore(fixture.profilePath())
        .writeString("KarvoSoftware", "mervick", platform::FakeCompanionPath().toStdString());
    fixture.start();
    QVERIFY(DoubleClickFirst(fixture, "Inn"));
    QVERIFY2(fixture.window->buildingDetails().isEditing(), "the first press of the double-click");
    // Polls because the process runs on its own; exactly one run, with no arguments, and no
    // message shown.
    QTRY_COMPARE(platform::FakeCompanionRuns(log).size(), 1);
    QVERIFY(platform::FakeCompanionRuns(log).first().arguments.isEmpty());
    QVERIFY(fixture.messages.shown().isEmpty());
}

void BuildingDetailsTest::doubleClickElsewhereStartsNothing()
{
    WindowFixture fixture;
    platform::ProfileStore(fixture.profilePath())
        .writeString("KarvoSoftware", "mervick", "/opt/mervick/mervick");
    fixture.start();
    // A Warehouse double-click starts nothing, even with a companion configured.
    QVERIFY(DoubleClickFirst(fixture, "Warehouse"));
    QVERIFY(fixture.launcher.startedPaths().isEmpty());
    QVERIFY(fixture.messages.shown().isEmpty());
}

void BuildingDetailsTest::innWithoutCompanionTellsTheUser()
{
    WindowFixture fixture;
    fixture.start();
    // With no profile entry nothing is launched and a single exclamation message is shown.
    QVERIFY(DoubleClickFirst(fixture, "Inn"));
    QVERIFY(fixture.launcher.startedPaths().isEmpty());
    QCOMPARE(fixture.messages.shown().size(), 1);
    QCOMPARE(fixture.messages.shown()[0].text, QStringLiteral("Orvane cannot find Karvo Mervick."));
    QCOMPARE(fixture.messages.shown()[0].icon, platform::MessageIcon::Exclamation);
}

void BuildingDetailsTest::companionThatCannotStartIsNamed()
{
    WindowFixture fixture;
    platform::ProfileStore(fixture.profilePath())
        .writeString("KarvoSoftware", "mervick", "/nowhere/mervick");
    // The launcher is told to report failure with this text; the message shown must name the path
    // it tried.
    fixture.launcher.setResult(
        {false, 0, QStringLiteral("\"/nowhere/mervick\" cannot be started.")});
    fixture.start();
    QVERIFY(DoubleClickFirst(fixture, "Inn"));
    QCOMPARE(fixture.launcher.startedPaths(), QStringList({"/nowhere/mervick"}));
    QCOMPARE(fixture.messages.shown().size(), 1);
    QVERIFY(fixture.messages.shown()[0].text.contains(QStringLiteral("/nowhere/mervick")));
    QCOMPARE(fixture.messages.shown()[0].icon, platform::MessageIcon::Exclamation);
}

QTEST_MAIN(BuildingDetailsTest)
#include "buildingdetails_test.moc"
