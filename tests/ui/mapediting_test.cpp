/*
 * Drives editing on the street map through WindowFixture: keyboard focus and walking, notes
 * written in the building details, the companion launch, accessible names, the building context
 * menu, keep and reroll as undo steps, and dragging buildings onto lots. The helpers in the
 * anonymous namespace turn records into cells through CellOfLocation and find actions by object
 * name. They also find a free lot under none of the first seven buildings, read accessibility
 * text, and open the Street menu with the mouse. Each test starts its own fixture and reads
 * results back from fixture.street(). Its whole state is compared to show that a step changed
 * nothing, or that undo restored it.
 */
#include "platform/profilestore.h"
#include "street/iconclass.h"
#include "street/locationcell.h"
#include "street/model.h"
#include "tests/support/mappointer.h"
#include "tests/support/readfile.h"
#include "tests/support/windowfixture.h"
#include "ui/buildingdetails.h"
#include "ui/streetmapwidget.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

QPoint CellOf(const street::BuildingRecord &record)
{
    const std::optional<street::MapCell> cell = street::CellOfLocation(record.Location);
    // A location that does not parse gives (-1, -1), which matches no map cell.
    return cell ? QPoint(cell->column, cell->row) : QPoint(-1, -1);
}

QAction *Item(WindowFixture &fixture, const char *name)
{
    // Looks the action up by object name under the window; findChild gives null when none matches.
    return fixture.window->findChild<QAction *>(QString::fromLatin1(name));
}

QString UndoText(WindowFixture &fixture)
{
    // The Undo item's text names the last step, such as "&Undo Keep".
    return Item(fixture, "mnuStreetUndo")->text();
}

// A free lot of the map that no building of the street stands on.
QPoint FreeLot(WindowFixture &fixture)
{
    // Scans column by column and returns the first free lot met in that order. Gives (-1, -1) when
    // no cell is both free and unoccupied.
    for (int column = 0; column < street::kMapColumns; ++column)
        for (int row = 0; row < street::kMapRows; ++row) {
            bool taken = false;
            // Only the first seven records are checked, the count that start-up makes.
            for (int index = 0; index < 7; ++index)
                taken = taken || CellOf(fixture.street().buildings()[index]) == QPoint(column, row);
            if (!taken && fixture.street().mapCells()[column][row] == street::kFreeLot)
                return {column, row};
        }
    return {-1, -1};
}

QString AccessibleName(QWidget *widget)
{
    // Without an accessible interface for the widget the name is empty.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QString();
}

// What a screen reader reads as the value of a control.
QString AccessibleValue(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Value) : QString();
}

QString Spoken(const street::BuildingRecord &record)
{
    // The name the map gives a building cell, "<type> at <location>: <description>. Notes:
    // <notes>", with "none" standing for empty notes.
    return QStringLiteral("%1 at %2: %3. Notes: %4")
        .arg(QString::fromStdString(record.Type), QString::fromStdString(record.Location),
             QString::fromStdString(record.Description),
             record.Notes.empty() ? QStringLiteral("none") : QString::fromStdString(record.Notes));
}

// The keyboard's way to the map: F6 from wherever the focus is.
ui::StreetMapWidget *FocusMap(WindowFixture &fixture)
{
    ui::StreetMapWidget *map = fixture.form().picStreetMap;
    // The window is activated first so the F6 key reaches it. The map is returned whether or not
    // focus arrived, so callers check hasFocus where it matters.
    fixture.window->activateWindow();
    QTest::keyClick(fixture.window.get(), Qt::Key_F6);
    return map;
}

// Opens the Street menu with a click on the menu bar.
QMenu *OpenStreetMenu(WindowFixture &fixture)
{
    QMenuBar *bar = fixture.window->menuBar();
    auto *menu = fixture.window->findChild<QMenu *>(QStringLiteral("mnuStreetH"));
    // Clicks the centre of the Street item on the bar. A timeout only warns, leaving the caller's
    // own checks to fail.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
        qWarning("the Street menu did not open");
    return menu;
}

// Clicks a menu's item; a disabled one leaves the menu open, so it is closed then.
void ClickItem(QMenu *menu, QAction *item)
{
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    // Hiding closes a menu that a disabled item left open; a menu the click already closed is
    // simply left hidden.
    menu->hide();
}

} // namespace

// Each private slot is one QtTest case. A slot ending in _data feeds rows to the slot of the same
// name without it.
class MapEditingTest : public QObject {
    Q_OBJECT
private slots:
    void keysWalkTheMapAndTheBuildingDetailsFollow();
    void tabReachesTheMap();
    void notesWrittenByKeyboardAlone();
    void shiftEnterOnAnInnStartsTheCompanion();
    void screenReaderHearsEachCell();
    void everyControlHasAName();
    void contextMenuKeepsAndRerollsAsUndoSteps_data();
    void contextMenuKeepsAndRerollsAsUndoSteps();
    void keptBuildingIsMarkedOnTheScreenOnly();
    void keepingMoreThanTheCountRaisesTheCountBox();
    void keepAndRerollActOnTheBuildingShownOnly();
    void dragMovesOntoAFreeLotOnly();
    void clickWithoutDragStillWritesNotes();
    void aDragWhileWritingNotesStoresThem_data();
    void aDragWhileWritingNotesStoresThem();
};

void MapEditingTest::keysWalkTheMapAndTheBuildingDetailsFollow()
{
    WindowFixture fixture;
    fixture.start();
    ui::StreetMapWidget *map = FocusMap(fixture);
    QVERIFY(map->hasFocus());
    const auto &buildings = fixture.street().buildings();

    // Home goes to the first building's cell. PageDown and PageUp step through the buildings in
    // list order, and End goes to the seventh.
    QTest::keyClick(map, Qt::Key_Home);
    QCOMPARE(map->focusCell(), CellOf(buildings[0]));
    // The details box follows the focus cell.
    QCOMPARE(fixture.form().txtLocation->toPlainText(),
             QString::fromStdString(buildings[0].Location));
    QTest::keyClick(map, Qt::Key_PageDown);
    QCOMPARE(map->focusCell(), CellOf(buildings[1]));
    QTest::keyClick(map, Qt::Key_PageUp);
    QCOMPARE(map->focusCell(), CellOf(buildings[0]));
    QTest::keyClick(map, Qt::Key_End);
    QCOMPARE(map->focusCell(), CellOf(buildings[6]));
    QCOMPARE(fixture.form().txtType->toPlainText(), QString::fromStdString(buildings[6].Type));

    const QList<std::pair<Qt::Key, QPoint>> arrows{{Qt::Key_Left, {-1, 0}},
                                                   {Qt::Key_Up, {0, -1}},
                                                   {Qt::Key_Right, {1, 0}},
                                                   {Qt::Key_Down, {0, 1}}};
    for (const auto &[key, step] : arrows) {
        const QPoint before = map->focusCell();
        QTest::keyClick(map, key);
        // Each arrow moves one cell, kept inside columns 0 to 17 and rows 0 to 8. From column 0,
        // Left stays at column 0.
        const QPoint expected(std::clamp(before.x() + step.x(), 0, 17),
                              std::clamp(before.y() + step.y(), 0, 8));
        QCOMPARE(map->focusCell(), expected);
    }

    // The mouse, used last, decides what the building details shows; then the keyboard again.
    Hover(map, CellCentre(CellOf(buildings[2])));
    // Hovering over building 2 puts its record in the details, even though the focus cell is
    // elsewhere.
    QCOMPARE(fixture.form().txtLocation->toPlainText(),
             QString::fromStdString(buildings[2].Location));
    QTest::keyClick(map, Qt::Key_Home);
    QCOMPARE(fixture.form().txtLocation->toPlainText(),
             QString::fromStdString(buildings[0].Location));

    QTest::keyClick(map, Qt::Key_Escape);
    // Escape on the focused map still ends the program.
    QCOMPARE(fixture.quitRequests, 1);
}

void MapEditingTest::tabReachesTheMap()
{
    WindowFixture fixture;
    fixture.start();
    fixture.form().cmdExit->setFocus(Qt::OtherFocusReason);
    // Tab from Exit must land next on the map.
    QTest::keyClick(fixture.form().cmdExit, Qt::Key_Tab);
    QVERIFY(fixture.form().picStreetMap->hasFocus());
}

// Keys go to the window, as the desktop sends them, so they reach whichever widget has the focus;
// the note written must reach the street list that Save writes.
void MapEditingTest::notesWrittenByKeyboardAlone()
{
    WindowFixture fixture;
    fixture.start();
    ui::StreetMapWidget *map = FocusMap(fixture);
    QWindow *window = fixture.window->windowHandle();
    // Home, then Return, opens the first building's notes for editing and moves focus to the notes
    // box.
    QTest::keyClick(window, Qt::Key_Home);
    QTest::keyClick(window, Qt::Key_Return);
    QVERIFY(fixture.window->buildingDetails().isEditing());
    QPlainTextEdit *notes = fixture.form().txtNotes;
    QVERIFY(notes->hasFocus());
    // Ctrl+A selects any notes already there, so the typing replaces them.
    QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
    // keyClicks needs a widget, so it is sent to whichever one has focus.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Owes the guild"));
    // Ctrl+Return ends the edit, stores the notes as one undo step and returns focus to the map.
    QTest::keyClick(window, Qt::Key_Return, Qt::ControlModifier);

    QVERIFY(!fixture.window->buildingDetails().isEditing());
    QCOMPARE(fixture.street().buildings()[0].Notes, "Owes the guild");
    QVERIFY(map->hasFocus());
    QCOMPARE(UndoText(fixture), QStringLiteral("&Undo Notes"));
    const QString saved = fixture.programFolder() + QStringLiteral("/noted.csv");
    // The queued path answers the save dialog, so Save writes to this file.
    fixture.files.queuePath(saved);
    QTest::mouseClick(fixture.form().cmdSaveList, Qt::LeftButton);
    // The second line of the file is the first building's row. Its last field is the quoted notes,
    // ending in CR because the split was on LF.
    QVERIFY2(ReadFile(saved).split('\n').value(1).endsWith(",\"Owes the guild\"\r"),
             ReadFile(saved).constData());

    // Space clicks as Enter does.
    FocusMap(fixture);
    QTest::keyClick(window, Qt::Key_Space);
    QVERIFY(fixture.window->buildingDetails().isEditing());
}

void MapEditingTest::shiftEnterOnAnInnStartsTheCompanion()
{
    WindowFixture fixture;
    // The companion's path is written to the profile before start-up, so the window finds it when
    // the test needs it.
    platform::ProfileStore(fixture.profilePath())
        .writeString("KarvoSoftware", "mervick", "/opt/mervick/mervick");
    fixture.start();
    fixture.form().txtShops->setText(QStringLiteral("30"));
    ui::StreetMapWidget *map = FocusMap(fixture);
    QTest::keyClick(map, Qt::Key_Home);
    // Steps through the buildings until the type box shows Inn, at most 30 times; the check after
    // the loop fails if none turned up.
    for (int step = 0; step < 30 && fixture.form().txtType->toPlainText() != "Inn"; ++step)
        QTest::keyClick(map, Qt::Key_PageDown);
    QCOMPARE(fixture.form().txtType->toPlainText(), QStringLiteral("Inn"));
    // Shift+Return on an Inn starts the companion at the stored path and does not open notes.
    QTest::keyClick(map, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(fixture.launcher.startedPaths(), QStringList({"/opt/mervick/mervick"}));
    QVERIFY(!fixture.window->buildingDetails().isEditing());
}

void MapEditingTest::screenReaderHearsEachCell()
{
    WindowFixture fixture;
    fixture.start();
    ui::StreetMapWidget *map = FocusMap(fixture);
    auto &street = fixture.street();
    QTest::keyClick(map, Qt::Key_Home);
    QCOMPARE(AccessibleName(map), Spoken(street.buildings()[0]));
    QTest::keyClick(map, Qt::Key_PageDown);
    QCOMPARE(AccessibleName(map), Spoken(street.buildings()[1]));

    // AB is a street and AA a free lot on the test town's map when no building stands there.
    while (map->focusCell() != QPoint(1, 0)) {
        const QPoint at = map->focusCell();
        // Moves up to row 0 first, then left or right to column 1. The cell (1, 0) reads "BA",
        // because the location code gives the column letter first.
        QTest::keyClick(map, at.y() > 0 ? Qt::Key_Up : at.x() > 1 ? Qt::Key_Left : Qt::Key_Right);
    }
    QCOMPARE(AccessibleName(map), QStringLiteral("Street at BA"));
    // A lot that no building covers, so it is read as a free lot.
    const QPoint lot = FreeLot(fixture);
    while (map->focusCell() != lot) {
        const QPoint at = map->focusCell();
        // The focus starts in row 0, so it only needs to move down, then right or left.
        QTest::keyClick(map, at.y() < lot.y()   ? Qt::Key_Down
                             : at.x() < lot.x() ? Qt::Key_Right
                                                : Qt::Key_Left);
    }
    QCOMPARE(AccessibleName(map),
             QStringLiteral("Free lot at %1")
                 .arg(QString::fromStdString(street::LocationCode(lot.x(), lot.y()))));
}

void MapEditingTest::everyControlHasAName()
{
    WindowFixture fixture;
    fixture.start();
    for (QWidget *control : fixture.window->findChildren<QWidget *>()) {
        // Hidden controls and those that never take focus are skipped; every other control needs a
        // non-empty accessible name.
        if (!control->isVisible() || control->focusPolicy() == Qt::NoFocus)
            continue;
        QVERIFY2(!AccessibleName(control).isEmpty(), qPrintable(control->objectName()));
    }
    QCOMPARE(AccessibleName(fixture.form().txtShops), QStringLiteral("Building count"));
    QCOMPARE(AccessibleName(fixture.form().txtNotes), QStringLiteral("Notes"));
}

void MapEditingTest::contextMenuKeepsAndRerollsAsUndoSteps_data()
{
    QTest::addColumn<int>("way"); // 0 right button, 1 Menu key, 2 Shift+F10
    QTest::newRow("right button") << 0;
    QTest::newRow("Menu key") << 1;
    QTest::newRow("Shift+F10") << 2;
}

void MapEditingTest::contextMenuKeepsAndRerollsAsUndoSteps()
{
    QFETCH(int, way);
    WindowFixture fixture;
    fixture.start();
    ui::StreetMapWidget *map = FocusMap(fixture);
    auto &street = fixture.street();
    // Opens the building menu on the third building each time. It uses either a mouse context
    // event at its cell centre, or Home and two PageDowns followed by the Menu key or Shift+F10.
    const auto openMenu = [&] {
        if (way == 0) {
            // The event is sent straight to the map, with a local position inside it.
            QContextMenuEvent event(QContextMenuEvent::Mouse,
                                    CellCentre(CellOf(street.buildings()[2])),
                                    map->mapToGlobal(QPoint()));
            QApplication::sendEvent(map, &event);
        } else {
            QTest::keyClick(map, Qt::Key_Home);
            QTest::keyClick(map, Qt::Key_PageDown);
            QTest::keyClick(map, Qt::Key_PageDown);
            if (way == 1)
                QTest::keyClick(map, Qt::Key_Menu);
            else
                QTest::keyClick(map, Qt::Key_F10, Qt::ShiftModifier);
        }
        auto *menu = fixture.window->findChild<QMenu *>(QStringLiteral("mnuBuilding"));
        if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
            qWarning("the building menu did not open");
        return menu;
    };

    QMenu *menu = openMenu();
    QVERIFY(menu->isVisible());
    // Item 1 is Keep and item 0 is Reroll. Keep is checkable and starts unchecked.
    QCOMPARE(menu->actions()[1]->text(), QStringLiteral("&Keep Building"));
    QVERIFY(!menu->actions()[1]->isChecked());
    menu->actions()[1]->trigger();
    menu->hide();
    QVERIFY(street.state().Kept[2]);
    QCOMPARE(UndoText(fixture), QStringLiteral("&Undo Keep"));

    const street::BuildingRecord before = street.buildings()[2];
    menu = openMenu();
    QVERIFY(menu->isVisible());
    QVERIFY(menu->actions()[1]->isChecked());
    QCOMPARE(menu->actions()[0]->text(), QStringLiteral("Re&roll Building"));
    int rerolls = 0;
    // Rerolls at most ten times until the record differs. Every trigger is counted, including one
    // that drew the same building again.
    for (; rerolls < 10 && street.buildings()[2] == before; ++rerolls)
        menu->actions()[0]->trigger();
    menu->hide();
    QVERIFY(street.buildings()[2] != before);
    // A reroll keeps the building's lot and its kept mark.
    QCOMPARE(street.buildings()[2].Location, before.Location);
    QVERIFY(street.state().Kept[2]);
    QCOMPARE(UndoText(fixture), QStringLiteral("&Undo Reroll"));
    QCOMPARE(fixture.form().txtType->toPlainText(),
             QString::fromStdString(street.buildings()[2].Type));

    // Each reroll is a step, one that drew the same building too: its number is gone.
    for (int step = 0; step < rerolls; ++step)
        Item(fixture, "mnuStreetUndo")->trigger();
    QCOMPARE(street.buildings()[2], before);
    QCOMPARE(UndoText(fixture), QStringLiteral("&Undo Keep"));
}

void MapEditingTest::keptBuildingIsMarkedOnTheScreenOnly()
{
    WindowFixture fixture;
    fixture.start();
    ui::StreetMapWidget *map = fixture.form().picStreetMap;
    auto &street = fixture.street();
    // Both the retained picture and the screen are taken before keeping.
    const QImage picture = fixture.window->mapImage().image();
    const QImage screen = map->grab().toImage();
    const street::BuildingRecord kept = street.buildings()[4];
    // Hovering over building 4 makes it the one that Keep from the Street menu acts on.
    QTest::mouseMove(map, CellCentre(CellOf(kept)));
    Item(fixture, "mnuStreetKeep")->trigger();
    QVERIFY(street.state().Kept[4]);
    QCOMPARE(fixture.window->mapImage().image(), picture);
    QVERIFY(map->grab().toImage() != screen);

    // Generate keeps it, first in the street, on its lot.
    fixture.form().cmdGenerate->click();
    // After Generate the kept building becomes record 0, and the count stays at 7.
    QCOMPARE(street.buildings()[0], kept);
    QCOMPARE(fixture.form().txtShops->text(), QStringLiteral("7"));
    QCOMPARE(UndoText(fixture), QStringLiteral("&Undo Generate"));
}

void MapEditingTest::keepingMoreThanTheCountRaisesTheCountBox()
{
    WindowFixture fixture;
    fixture.start();
    ui::StreetMapWidget *map = fixture.form().picStreetMap;
    QLineEdit *count = fixture.form().txtShops;
    auto &street = fixture.street();
    auto *menu = fixture.window->findChild<QMenu *>(QStringLiteral("mnuBuilding"));
    // Kept in another order than the street's: the street's order is the one that stays.
    for (const int index : {5, 1, 6, 2}) {
        // Right-clicks each building, waits for the menu, then presses K, Keep's access key.
        RightClick(map, CellCentre(CellOf(street.buildings()[index])));
        QVERIFY(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QTest::keyClick(menu, Qt::Key_K);
    }
    // The expected list is in street order, 1, 2, 5, 6, not the order in which they were kept.
    const std::vector<street::BuildingRecord> kept{street.buildings()[1], street.buildings()[2],
                                                   street.buildings()[5], street.buildings()[6]};
    const street::StreetState keeping = street.state();
    QTest::keyClick(count, Qt::Key_A, Qt::ControlModifier);
    // A count of 2, fewer than the four buildings kept.
    QTest::keyClicks(count, QStringLiteral("2"));

    QTest::mouseClick(fixture.form().cmdGenerate, Qt::LeftButton);
    const std::span<const street::BuildingRecord> shown = street.StreetBuildings();
    // Only the four kept buildings stand, in street order. The count box rises to 4, and so does
    // its accessible value.
    QCOMPARE(std::vector(shown.begin(), shown.end()), kept);
    for (const street::BuildingRecord &building : kept) {
        const QPoint cell = CellOf(building);
        // Each kept building's cell shows the icon for its type.
        QCOMPARE(street.mapCells()[cell.x()][cell.y()], street::IconCodeForType(building.Type));
    }
    QCOMPARE(count->text(), QStringLiteral("4"));
    QCOMPARE(AccessibleValue(count), QStringLiteral("4"));
    QVERIFY(fixture.messages.shown().isEmpty());

    // The count typed before Generate was no step of its own: undo goes back to the last one.
    QCOMPARE(UndoText(fixture), QStringLiteral("&Undo Generate"));
    // Ctrl+Z restores the count of 7 and the state from before Generate; Ctrl+Y redoes Generate
    // and the count returns to 4.
    QTest::keyClick(fixture.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(count->text(), QStringLiteral("7"));
    QCOMPARE(street.state(), keeping);
    QTest::keyClick(fixture.window.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(count->text(), QStringLiteral("4"));
}

void MapEditingTest::keepAndRerollActOnTheBuildingShownOnly()
{
    WindowFixture fixture;
    fixture.start();
    ui::StreetMapWidget *map = fixture.form().picStreetMap;
    auto &street = fixture.street();
    QAction *keep = Item(fixture, "mnuStreetKeep");
    QAction *reroll = Item(fixture, "mnuStreetReroll");

    // A new street leaves the boxes showing a record of the old one, no building of the new.
    Hover(map, CellCentre(CellOf(street.buildings()[2])));
    QCOMPARE(fixture.form().txtLocation->toPlainText(),
             QString::fromStdString(street.buildings()[2].Location));
    QTest::mouseClick(fixture.form().cmdGenerate, Qt::LeftButton);
    const street::StreetState generated = street.state();
    QMenu *menu = OpenStreetMenu(fixture);
    // Both items are disabled. Clicking them through the open menu must leave the state as
    // Generate left it.
    QVERIFY(!keep->isEnabled());
    QVERIFY(!reroll->isEnabled());
    ClickItem(menu, keep);
    menu = OpenStreetMenu(fixture);
    ClickItem(menu, reroll);
    QCOMPARE(street.state(), generated);

    // Notes stored for the building shown leave it shown.
    const QPoint at = CellCentre(CellOf(street.buildings()[3]));
    Hover(map, at);
    // The first click on the hovered building starts editing its notes; the second click on the
    // same point stores them.
    QTest::mouseClick(map, Qt::LeftButton, {}, at);
    QTest::keyClick(fixture.form().txtNotes, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(fixture.form().txtNotes, QStringLiteral("Owes rent"));
    QTest::mouseClick(map, Qt::LeftButton, {}, at);
    QCOMPARE(street.buildings()[3].Notes, "Owes rent");
    menu = OpenStreetMenu(fixture);
    // Keep is enabled because the building whose notes were stored is still shown.
    QVERIFY(keep->isEnabled());
    ClickItem(menu, keep);
    QVERIFY(street.state().Kept[3]);
}

void MapEditingTest::dragMovesOntoAFreeLotOnly()
{
    WindowFixture fixture;
    fixture.start();
    ui::StreetMapWidget *map = fixture.form().picStreetMap;
    auto &street = fixture.street();
    const QPoint from = CellCentre(CellOf(street.buildings()[1]));
    const auto drag = [&](QPoint to) {
        QTest::mousePress(map, Qt::LeftButton, {}, from);
        // Pressing on building 1 and moving one pixel past the start-drag distance makes this a
        // drag; the release then lands on the target.
        QTest::mouseMove(map, from + QPoint(QApplication::startDragDistance() + 1, 0));
        QTest::mouseMove(map, to);
        QTest::mouseRelease(map, Qt::LeftButton, {}, to);
    };

    const street::StreetState before = street.state();
    drag(CellCentre({1, 0})); // a street
    drag(CellCentre(CellOf(street.buildings()[2])));
    drag(QPoint(600, 10)); // beside the map
    // A street, another building and a point beside the map all refuse the drop and leave the
    // state unchanged. None of these drags opens the notes.
    QCOMPARE(street.state(), before);
    QVERIFY(!fixture.window->buildingDetails().isEditing());

    const QPoint lot = FreeLot(fixture);
    // Dropped on a free lot, the building moves, and the move is one undo step.
    drag(CellCentre(lot));
    QCOMPARE(CellOf(street.buildings()[1]), lot);
    QCOMPARE(UndoText(fixture), QStringLiteral("&Undo Move"));
    QVERIFY(!fixture.window->buildingDetails().isEditing());
    Item(fixture, "mnuStreetUndo")->trigger();
    QCOMPARE(street.state(), before);
}

void MapEditingTest::clickWithoutDragStillWritesNotes()
{
    WindowFixture fixture;
    fixture.start();
    ui::StreetMapWidget *map = fixture.form().picStreetMap;
    const QPoint at = CellCentre(CellOf(fixture.street().buildings()[0]));
    QTest::mouseMove(map, at);
    QTest::mousePress(map, Qt::LeftButton, {}, at);
    // A one-pixel move each way stays under the drag distance, so the release counts as a click
    // and opens the notes.
    QTest::mouseMove(map, at + QPoint(1, 1)); // less than a drag
    QTest::mouseRelease(map, Qt::LeftButton, {}, at + QPoint(1, 1));
    QVERIFY(fixture.window->buildingDetails().isEditing());
}

void MapEditingTest::aDragWhileWritingNotesStoresThem_data()
{
    QTest::addColumn<int>("end"); // 0 another cell, 1 its own cell, 2 beside the map
    QTest::newRow("onto another cell") << 0;
    QTest::newRow("within its cell") << 1;
    QTest::newRow("beside the map") << 2;
}

// While notes are being written, a drag is the click that stores them, wherever it ends.
void MapEditingTest::aDragWhileWritingNotesStoresThem()
{
    QFETCH(int, end);
    WindowFixture fixture;
    fixture.start();
    ui::StreetMapWidget *map = fixture.form().picStreetMap;
    const street::BuildingRecord first = fixture.street().buildings()[0];
    const QPoint from = CellCentre(CellOf(first));
    const int past = QApplication::startDragDistance() + 1;
    // 64 pixels is two 32-pixel cells. The direction is chosen by which side of x 300 the building
    // stands, so the end point stays on the 575-pixel map.
    const QPoint to = end == 0   ? from + QPoint(from.x() < 300 ? 64 : -64, 0)
                      : end == 1 ? from + QPoint(from.x() < 300 ? past : -past, 0)
                                 : QPoint(600, 10);
    Hover(map, from);
    QTest::mouseClick(map, Qt::LeftButton, {}, from);
    QVERIFY(fixture.window->buildingDetails().isEditing());
    QTest::keyClick(fixture.form().txtNotes, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(fixture.form().txtNotes, QStringLiteral("Paid in full"));

    // The drag starts on the building being edited. Wherever it ends, editing stops, the notes are
    // stored and the building keeps its location.
    QTest::mousePress(map, Qt::LeftButton, {}, from);
    QTest::mouseMove(map, to);
    QTest::mouseRelease(map, Qt::LeftButton, {}, to);
    QVERIFY(!fixture.window->buildingDetails().isEditing());
    QCOMPARE(fixture.street().buildings()[0].Notes, "Paid in full");
    QCOMPARE(fixture.street().buildings()[0].Location, first.Location);
}

// Creates the application and runs every private slot; the moc include is needed because Q_OBJECT
// is declared in this .cpp file.
QTEST_MAIN(MapEditingTest)
#include "mapediting_test.moc"
