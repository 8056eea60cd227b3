/*
 * Qt Test checks of the main window's Add Building menu, run through WindowFixture: start opens
 * the window, street and form expose the street and its controls, and messages records what was
 * shown. Each test snapshots the street state, and sometimes the map image, before acting. It then
 * drives the menus by keyboard or triggers an action directly, and compares the building count in
 * txtShops, the street state, the map and the shown messages against that snapshot.
 */
#include "street/iconclass.h"
#include "street/locationcell.h"
#include "tests/support/windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// Keyboard-opened menus appear asynchronously, so this polls until the active popup is a visible
// QMenu; on timeout it returns nullptr, which callers reject with QVERIFY.
QMenu *OpenPopup()
{
    QMenu *popup = nullptr;
    if (!QTest::qWaitFor([&] {
            popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            return popup != nullptr && popup->isVisible();
        }))
        return nullptr;
    return popup;
}

// The menu items of the kinds, by their picture's order, and whether each is offered.
QList<bool> OfferedKinds(WindowFixture &fixture)
{
    auto *menu = fixture.window->findChild<QMenu *>(QStringLiteral("mnuStreetAddBuilding"));
    // Emitted directly, so whatever runs when the menu opens updates the items without showing it.
    emit menu->aboutToShow();
    QList<bool> offered;
    for (QAction *item : menu->actions())
        offered << item->isEnabled();
    return offered;
}

} // namespace

class AddBuildingTest : public QObject {
    Q_OBJECT
private slots:
    void keyboardAddsTheKindAndUndoTakesItBack();
    void kindsTheWardNeverYieldsAreGreyed();
    void aFullStreetIsRefusedWithItsReason();
};

// Alt+S, B, I: an inn joins the street as its next building, the others as they were; Ctrl+Z
// brings the street back whole.
void AddBuildingTest::keyboardAddsTheKindAndUndoTakesItBack()
{
    WindowFixture fixture;
    fixture.start();
    const street::StreetState before = fixture.street().state();
    const QImage map = fixture.window->mapImage().image();

    QTest::keyClick(fixture.window.get(), Qt::Key_S, Qt::AltModifier);
    QMenu *street = OpenPopup();
    QVERIFY(street);
    QCOMPARE(street->objectName(), QStringLiteral("mnuStreetH"));
    QTest::keyClick(street, Qt::Key_B);
    QMenu *kinds = OpenPopup();
    QVERIFY(kinds);
    QCOMPARE(kinds->objectName(), QStringLiteral("mnuStreetAddBuilding"));
    QTest::keyClick(kinds, Qt::Key_I);
    // QTRY waits for the choice made in the menu to take effect; the count goes from 7 to 8.
    QTRY_COMPARE(fixture.form().txtShops->text(), QStringLiteral("8"));

    // The new building is appended at index 7, after the seven already there.
    const street::BuildingRecord &added = fixture.street().buildings()[7];
    QCOMPARE(street::IconCodeForType(added.Type), std::int16_t{0});
    for (int index = 0; index < 7; ++index)
        QVERIFY(fixture.street().buildings()[index] == before.Buildings[index]);
    // The building's location must map to a cell that was a free lot before it was added.
    const std::optional<street::MapCell> lot = street::CellOfLocation(added.Location);
    QVERIFY(lot);
    QCOMPARE(before.MapCells[lot->column][lot->row], street::kFreeLot);
    QCOMPARE(fixture.form().txtType->toPlainText(), QString::fromStdString(added.Type));
    QVERIFY(fixture.window->mapImage().image() != map);
    QVERIFY(fixture.messages.shown().isEmpty());

    // Undo must restore the whole state and an identical map image.
    QTest::keyClick(fixture.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(fixture.form().txtShops->text(), QStringLiteral("7"));
    QVERIFY(fixture.street().state() == before);
    QCOMPARE(fixture.window->mapImage().image(), map);
}

// Ward 0 of the small town draws classes B and C, ward 1 class D only.
void AddBuildingTest::kindsTheWardNeverYieldsAreGreyed()
{
    WindowFixture fixture;
    fixture.start();
    // Inn, Shop, Temple, Apartments, Office, Warehouse, Mage, Dwelling, Residence
    QCOMPARE(OfferedKinds(fixture),
             (QList<bool>{true, true, false, false, true, true, false, false, true}));
    // Switching to ward 1 offers exactly the kinds ward 0 greyed, except Apartments, which neither
    // ward offers.
    fixture.form().optWard[1]->click();
    QCOMPARE(OfferedKinds(fixture),
             (QList<bool>{false, false, true, false, false, false, true, true, false}));
}

void AddBuildingTest::aFullStreetIsRefusedWithItsReason()
{
    WindowFixture fixture;
    fixture.start();
    // Setting 30 and generating fills the street to its limit before the add is tried.
    fixture.form().txtShops->setText(QStringLiteral("30"));
    QTest::mouseClick(fixture.form().cmdGenerate, Qt::LeftButton);
    const street::StreetState before = fixture.street().state();

    // Triggers the action directly, without opening the menu.
    fixture.window->findChild<QAction *>(QStringLiteral("mnuStreetAddShop"))->trigger();

    // Exactly one message is shown, and neither the street nor the count changes.
    QCOMPARE(fixture.messages.shown().size(), 1);
    QCOMPARE(fixture.messages.shown().front().text,
             QStringLiteral("a street holds at most 30 buildings"));
    QVERIFY(fixture.street().state() == before);
    QCOMPARE(fixture.form().txtShops->text(), QStringLiteral("30"));
}

QTEST_MAIN(AddBuildingTest)
#include "addbuilding_test.moc"
