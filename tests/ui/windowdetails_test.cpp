// The details of a street's buildings in the window: the details box beside the other boxes of
// the building shown, and the rerolls of its details, each a step of undo.
#include "street/detailtext.h"
#include "street/model.h"
#include "tests/support/mappointer.h"
#include "tests/support/windowfixture.h"
#include "ui/buildingdetails.h"
#include "ui/streetmapwidget.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QtTest>

namespace {

// The small town with details for its inns, shops and offices only; the other types get none.
// Texts with a roll of 0 to 1000 come out new at nearly every draw.
const QByteArray kDetailedCity = kSmallCity + "[Details]\r\n"
                                              "(not read)\r\n"
                                              "3\r\n"
                                              "Owner,Inn;Shop;Office,[Owner]\r\n"
                                              "Rumour,Inn;Shop;Office,[Rumour]\r\n"
                                              "Rope & tar,Shop,[Stock]\r\n"
                                              "[Owner]\r\n"
                                              "1d1\r\n"
                                              "1\r\n"
                                              "0,1,\"Mera {1d1000}\"\r\n"
                                              "[Rumour]\r\n"
                                              "1d1\r\n"
                                              "1\r\n"
                                              "0,1,\"{Owner} owes {1d1000} silver\"\r\n"
                                              "[Stock]\r\n"
                                              "1d1\r\n"
                                              "1\r\n"
                                              "0,1,\"{1d1000} copper the coil\"\r\n";

// Finds an action anywhere under the window by its object name, or gives null when no action has
// that name.
QAction *Item(WindowFixture &fixture, const char *name)
{
    return fixture.window->findChild<QAction *>(QString::fromLatin1(name));
}

// Finds a menu under the window by its object name, or gives null when none has it.
QMenu *Menu(WindowFixture &fixture, const char *name)
{
    return fixture.window->findChild<QMenu *>(QString::fromLatin1(name));
}

// The undo item's text names the step that Undo would take back, such as "&Undo Reroll Details",
// so the tests read it to learn which step the last action recorded.
QString UndoText(WindowFixture &fixture)
{
    return Item(fixture, "mnuStreetUndo")->text();
}

// Gives the texts of the visible items in order, with a separator written as "-" and each text
// kept with its "&", so a whole menu can be compared with one QStringList.
QStringList VisibleItems(QMenu *menu)
{
    QStringList texts;
    for (const QAction *item : menu->actions())
        if (item->isVisible())
            texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
    return texts;
}

// The first building of the street of `type`'s kind ("Shop" for "Shop, Baker"), thirty
// buildings drawn until one is there.
int FirstOfKind(WindowFixture &fixture, const std::string &kind)
{
    // The first pass searches the street as it stands; each later pass follows a click of
    // Generate, which draws with the count of thirty set here.
    fixture.form().txtShops->setText(QStringLiteral("30"));
    // At most twenty streets are searched; when none of them has the kind, the result is -1, which
    // the tests check with QVERIFY before use.
    for (int attempt = 0; attempt < 20; ++attempt) {
        for (int index = 0; index < 30; ++index)
            if (fixture.street().buildings()[index].Type.starts_with(kind))
                return index;
        fixture.form().cmdGenerate->click();
    }
    return -1;
}

// Shows building `index` by pointing at it, and gives its details.
street::DetailList PointAt(WindowFixture &fixture, int index)
{
    // The record's Details are returned by value, so later rerolls leave the caller's list as it
    // was when the building was shown.
    const street::BuildingRecord &record = fixture.street().buildings()[index];
    Hover(fixture.form().picStreetMap, CellCentre(record));
    return record.Details;
}

// Builds the text the details box should hold: one line per detail through DetailLineText, joined
// by newlines with none after the last, and an empty string for a building without details.
QString Lines(const street::DetailList &details)
{
    QStringList lines;
    for (const street::BuildingDetail &detail : details)
        lines << QString::fromStdString(street::DetailLineText(detail));
    return lines.join(u'\n');
}

QString AccessibleText(QWidget *widget, QAccessible::Text which)
{
    // Gives an empty string when the widget has no accessible interface, so a missing interface
    // fails the comparison rather than crashing.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(which) : QString();
}

// Opens the building's menu over building `index` as the right button does.
QMenu *OpenBuildingMenu(WindowFixture &fixture, int index)
{
    ui::StreetMapWidget *map = fixture.form().picStreetMap;
    // The event's local position is the building's cell centre on the map, which is where the
    // menu's building is chosen.
    QContextMenuEvent event(QContextMenuEvent::Mouse,
                            CellCentre(fixture.street().buildings()[index]),
                            map->mapToGlobal(QPoint()));
    // The event is sent synchronously, but the menu may appear later, so the wait below polls
    // until it is visible or the timeout runs out.
    QApplication::sendEvent(map, &event);
    QMenu *menu = Menu(fixture, "mnuBuilding");
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
        qWarning("the building menu did not open");
    return menu;
}

// The item of `menu` with `text`, or none.
QAction *ItemNamed(QMenu *menu, const QString &text)
{
    // The comparison is on the full text with its "&", so callers write "Reroll De&tails" and "&&"
    // for a label's own ampersand.
    for (QAction *item : menu->actions())
        if (item->text() == text)
            return item;
    return nullptr;
}

} // namespace

// Each private slot is a test run by QTest; a slot ending in _data supplies the rows for the slot
// of the same name.
class WindowDetailsTest : public QObject {
    Q_OBJECT
private slots:
    void theDetailsBoxShowsTheBuildingShownLineByLine();
    void theDetailsBoxIsReadByKeyboardAndScreenReader();
    void aStreetWithoutDetailsKeepsTheWindowAndMenusAsTheyWere();
    // Gives two rows, so the reroll test runs once from the Street menu and once from the
    // building's menu.
    void rerollDetailsIsAStepOfUndo_data();
    void rerollDetailsIsAStepOfUndo();
    void rerollingOneDetailChangesThatDetailOnly();
    void theDetailItemsAreDisabledForABuildingWithoutDetails();
    void aDetailIsWrittenByHandWithAClickAndEnter();
    void enterOnALineWritesItAndEscapeGivesItBack();
    void aWrittenDetailIsSavedAndOpenedAgain();
    void rerollingTheOwnerDrawsAgainTheRumourThatNamesIt();
};

void WindowDetailsTest::theDetailsBoxShowsTheBuildingShownLineByLine()
{
    WindowFixture fixture(kDetailedCity);
    fixture.start();
    const int shop = FirstOfKind(fixture, "Shop");
    QVERIFY(shop >= 0);
    const street::DetailList details = PointAt(fixture, shop);
    // Shops get three details in kDetailedCity (Owner, Rumour, Rope & tar), while inns and offices
    // get only the first two.
    QCOMPARE(details.size(), 3u);
    QCOMPARE(fixture.form().txtDetails->toPlainText(), Lines(details));
    // A detail line is its label, a colon and a space, then its text; the owner's text starts with
    // "Mera " and then its roll.
    QVERIFY(fixture.form().txtDetails->toPlainText().startsWith(QStringLiteral("Owner: Mera ")));

    // The window grows below the command row; nothing above it moves.
    QVERIFY(fixture.form().txtDetails->isVisible());
    // The client area is taller by kDetailsAreaHeight only when the street has details; a street
    // without them keeps the plain height.
    QCOMPARE(fixture.form().client->size(),
             QSize(ui::MainWindowForm::kClientWidth,
                   ui::MainWindowForm::kClientHeight + ui::MainWindowForm::kDetailsAreaHeight));
    // Exit and Notes keep their fixed places, so the details area is added below without moving
    // the boxes above it.
    QCOMPARE(fixture.form().cmdExit->geometry(), QRect(712, 400, 81, 25));
    QCOMPARE(fixture.form().txtNotes->geometry(), QRect(592, 208, 201, 89));
    QVERIFY(fixture.form().txtDetails->geometry().top() >=
            fixture.form().cmdExit->geometry().bottom());

    // Over a cell without a building it empties with the other boxes.
    for (int column = 0; column < street::kMapColumns; ++column) {
        const std::string code = street::LocationCode(column, 0);
        bool taken = false;
        for (const street::BuildingRecord &record : fixture.street().buildings())
            taken = taken || record.Location == code;
        if (!taken) {
            Hover(fixture.form().picStreetMap, CellCentre(column, 0));
            break;
        }
    }
    QCOMPARE(fixture.form().txtType->toPlainText(), QString());
    QCOMPARE(fixture.form().txtDetails->toPlainText(), QString());
}

void WindowDetailsTest::theDetailsBoxIsReadByKeyboardAndScreenReader()
{
    WindowFixture fixture(kDetailedCity);
    fixture.start();
    const int shop = FirstOfKind(fixture, "Shop");
    const street::DetailList details = PointAt(fixture, shop);
    QPlainTextEdit *box = fixture.form().txtDetails;

    // Read-only: typing changes nothing, but the text can be selected and copied.
    QTest::keyClicks(box, QStringLiteral("xyz"));
    QCOMPARE(box->toPlainText(), Lines(details));
    // Ctrl+A selects the whole text and Ctrl+C copies it, so the clipboard must hold every line of
    // the details.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), Lines(details));

    // Tab goes from Exit to the details, then on to the map, which stays last.
    fixture.window->activateWindow();
    fixture.form().cmdExit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(fixture.form().cmdExit, Qt::Key_Tab);
    QVERIFY(box->hasFocus());
    QTest::keyClick(box, Qt::Key_Tab);
    QVERIFY(fixture.form().picStreetMap->hasFocus());
    // The shop is pointed at again after the focus has moved, so the Value read below is compared
    // with the shop's lines.
    PointAt(fixture, shop);

    // The name is fixed as "Details"; the description only has to be present, and its words are
    // not checked.
    QCOMPARE(AccessibleText(box, QAccessible::Name), QStringLiteral("Details"));
    QVERIFY(!AccessibleText(box, QAccessible::Description).isEmpty());
    QCOMPARE(AccessibleText(box, QAccessible::Value), Lines(details));
}

void WindowDetailsTest::aStreetWithoutDetailsKeepsTheWindowAndMenusAsTheyWere()
{
    WindowFixture fixture; // the small town has no [Details]
    fixture.start();
    const ui::MainWindowForm &form = fixture.form();
    QVERIFY(!form.txtDetails->isVisible());
    // Both the box and its label stay hidden when the street has no details.
    QVERIFY(!form.lblShopDetails->isVisible());
    QCOMPARE(form.client->size(),
             QSize(ui::MainWindowForm::kClientWidth, ui::MainWindowForm::kClientHeight));
    Hover(form.picStreetMap, CellCentre(fixture.street().buildings()[0]));
    // Only the two building items are visible here, with no separator and no detail items after
    // them.
    QCOMPARE(VisibleItems(OpenBuildingMenu(fixture, 0)),
             (QStringList{QStringLiteral("Re&roll Building"), QStringLiteral("&Keep Building")}));
    // The building menu is closed before the Street menu is checked, so only one menu is open at a
    // time.
    Menu(fixture, "mnuBuilding")->hide();
    // The Street menu's items are checked after its aboutToShow signal is emitted by hand, without
    // opening the menu.
    emit Menu(fixture, "mnuStreetH")->aboutToShow();
    QVERIFY(!Item(fixture, "mnuStreetRerollDetails")->isVisible());
    QVERIFY(!Menu(fixture, "mnuStreetRerollDetail")->menuAction()->isVisible());

    // A data file with details brings the box; undoing back to the street without takes it away.
    fixture.files.queuePath(fixture.writeFile(QStringLiteral("detailed.dat"), kDetailedCity));
    form.mnuFile[1]->trigger();
    QVERIFY(form.txtDetails->isVisible());
    QCOMPARE(form.client->height(),
             ui::MainWindowForm::kClientHeight + ui::MainWindowForm::kDetailsAreaHeight);
    // Loading the data file is itself a step of undo: undoing it returns to the street without
    // details and hides the box again.
    Item(fixture, "mnuStreetUndo")->trigger();
    QVERIFY(!form.txtDetails->isVisible());
    QCOMPARE(form.client->height(), ui::MainWindowForm::kClientHeight);
    emit Menu(fixture, "mnuStreetH")->aboutToShow();
    QVERIFY(!Item(fixture, "mnuStreetRerollDetails")->isVisible());
}

void WindowDetailsTest::rerollDetailsIsAStepOfUndo_data()
{
    QTest::addColumn<bool>("fromBuildingMenu");
    QTest::newRow("Street menu") << false;
    QTest::newRow("building menu") << true;
}

void WindowDetailsTest::rerollDetailsIsAStepOfUndo()
{
    QFETCH(bool, fromBuildingMenu);
    WindowFixture fixture(kDetailedCity);
    fixture.start();
    const int shop = FirstOfKind(fixture, "Shop");
    // A full copy of the record is kept, so the checks after the reroll can compare every field
    // with it.
    const street::BuildingRecord before = fixture.street().buildings()[shop];
    PointAt(fixture, shop);
    // A freshly drawn street has a street number; the checks below expect it gone after the reroll
    // and back after Undo.
    QVERIFY(fixture.window->streetNumber().has_value());

    if (fromBuildingMenu) {
        QMenu *menu = OpenBuildingMenu(fixture, shop);
        QAction *item = ItemNamed(menu, QStringLiteral("Reroll De&tails"));
        QVERIFY(item && item->isVisible() && item->isEnabled());
        item->trigger();
        // The menu is hidden after its item is triggered, since triggering the action does not
        // close the popup here.
        menu->hide();
    } else {
        emit Menu(fixture, "mnuStreetH")->aboutToShow();
        // The Street menu's item is enabled because the building shown is a shop with details.
        QVERIFY(Item(fixture, "mnuStreetRerollDetails")->isEnabled());
        Item(fixture, "mnuStreetRerollDetails")->trigger();
    }

    const street::BuildingRecord after = fixture.street().buildings()[shop];
    QCOMPARE(after.Details.size(), before.Details.size());
    // Each label must stay in its place and each text must change; with rolls of 1d1000, a
    // repeated text comes up about once in a thousand draws.
    for (std::size_t at = 0; at < after.Details.size(); ++at) {
        QCOMPARE(after.Details[at].label, before.Details[at].label);
        QVERIFY(after.Details[at].text != before.Details[at].text);
    }
    // The record after the reroll, given back its old details, must equal the record before, so a
    // reroll changes nothing but Details.
    street::BuildingRecord rest = after;
    rest.Details = before.Details;
    QVERIFY(rest == before);
    QCOMPARE(fixture.form().txtDetails->toPlainText(), Lines(after.Details));
    QCOMPARE(UndoText(fixture), QStringLiteral("&Undo Reroll Details"));
    QVERIFY(!fixture.window->streetNumber().has_value());

    // Ctrl+Z sent to the window undoes the reroll, and Ctrl+Y below redoes it, giving back the
    // same record.
    QTest::keyClick(fixture.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(fixture.street().buildings()[shop] == before);
    QVERIFY(fixture.window->streetNumber().has_value());
    QCOMPARE(Item(fixture, "mnuStreetRedo")->text(), QStringLiteral("&Redo Reroll Details"));
    QTest::keyClick(fixture.window.get(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(fixture.street().buildings()[shop] == after);
    // No message was shown through the reroll, its undo and its redo.
    QVERIFY(fixture.messages.shown().isEmpty());
}

void WindowDetailsTest::rerollingOneDetailChangesThatDetailOnly()
{
    WindowFixture fixture(kDetailedCity);
    fixture.start();
    const int shop = FirstOfKind(fixture, "Shop");
    const street::DetailList before = PointAt(fixture, shop);

    // One item per label, in the order of the lines, in the Street menu's submenu and the
    // building's menu alike; the "&" of a label is shown, no access key.
    const QStringList perLabel{QStringLiteral("Reroll Owner"), QStringLiteral("Reroll Rumour"),
                               QStringLiteral("Reroll Rope && tar")};
    QMenu *menu = OpenBuildingMenu(fixture, shop);
    // mid(2) skips Reroll Building and Keep Building, leaving the separator, Reroll Details and
    // one item per label.
    QCOMPARE(VisibleItems(menu).mid(2),
             QStringList({QStringLiteral("-"), QStringLiteral("Reroll De&tails")}) + perLabel);
    menu->hide();
    emit Menu(fixture, "mnuStreetH")->aboutToShow();
    QMenu *submenu = Menu(fixture, "mnuStreetRerollDetail");
    QVERIFY(submenu->menuAction()->isEnabled());
    QCOMPARE(VisibleItems(submenu), perLabel);

    ItemNamed(submenu, QStringLiteral("Reroll Rumour"))->trigger();
    const street::DetailList after = fixture.street().buildings()[shop].Details;
    QCOMPARE(after[0], before[0]);
    QVERIFY(after[1].text != before[1].text);
    // The rumour is drawn from "{Owner} owes {1d1000} silver", so rerolling it alone keeps the
    // owner's current text at its start.
    QVERIFY(after[1].text.starts_with(before[0].text + " owes ")); // still its owner's rumour
    QCOMPARE(after[2], before[2]);
    QCOMPARE(fixture.form().txtDetails->toPlainText(), Lines(after));
    QCOMPARE(UndoText(fixture), QStringLiteral("&Undo Reroll Rumour"));

    menu = OpenBuildingMenu(fixture, shop);
    ItemNamed(menu, QStringLiteral("Reroll Rope && tar"))->trigger();
    menu->hide();
    // The rumour's earlier reroll stays as it was while only Rope & tar is drawn again.
    QCOMPARE(fixture.street().buildings()[shop].Details[1], after[1]);
    QVERIFY(fixture.street().buildings()[shop].Details[2] != after[2]);
    // The undo text holds the label as it is written in the data file, with its single "&".
    QCOMPARE(UndoText(fixture), QStringLiteral("&Undo Reroll Rope & tar"));
    QTest::keyClick(fixture.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(fixture.window.get(), Qt::Key_Z, Qt::ControlModifier);
    // Two undos take back both rerolls, one step each, and give back the details first shown.
    QCOMPARE(fixture.street().buildings()[shop].Details, before);
}

void WindowDetailsTest::theDetailItemsAreDisabledForABuildingWithoutDetails()
{
    WindowFixture fixture(kDetailedCity);
    fixture.start();
    // Warehouses get no details, since kDetailedCity gives details to inns, shops and offices
    // only.
    const int warehouse = FirstOfKind(fixture, "Warehouse");
    QVERIFY(warehouse >= 0);
    QVERIFY(PointAt(fixture, warehouse).empty());
    QCOMPARE(fixture.form().txtDetails->toPlainText(), QString());

    QMenu *menu = OpenBuildingMenu(fixture, warehouse);
    QAction *rerollAll = ItemNamed(menu, QStringLiteral("Reroll De&tails"));
    QVERIFY(rerollAll->isVisible());
    QVERIFY(!rerollAll->isEnabled());
    // The Reroll Details item is shown but disabled, and no per-label items are added for a
    // building without labels.
    QCOMPARE(VisibleItems(menu).size(), 4); // Reroll, Keep, the line, Reroll Details
    menu->hide();
    emit Menu(fixture, "mnuStreetH")->aboutToShow();
    // With a details section loaded, the Street menu's detail items are disabled for this
    // building, not hidden as they are for a street without details.
    QVERIFY(!Item(fixture, "mnuStreetRerollDetails")->isEnabled());
    QVERIFY(!Menu(fixture, "mnuStreetRerollDetail")->menuAction()->isEnabled());
}

// The point of line `line` of the details box, in its viewport, after the label.
QPoint LineInBox(WindowFixture &fixture, int line)
{
    QPlainTextEdit *box = fixture.form().txtDetails;
    // Each detail is one line of the box, so the block number is the index of the detail.
    QTextCursor at(box->document()->findBlockByNumber(line));
    at.movePosition(QTextCursor::EndOfBlock);
    // The point is 4 pixels left of the line's end, so the click falls on the line's text rather
    // than past its end.
    return box->cursorRect(at).center() - QPoint(4, 0);
}

void WindowDetailsTest::aDetailIsWrittenByHandWithAClickAndEnter()
{
    WindowFixture fixture(kDetailedCity);
    fixture.start();
    const int shop = FirstOfKind(fixture, "Shop");
    const street::BuildingRecord before = fixture.street().buildings()[shop];
    PointAt(fixture, shop);
    QLineEdit *editor = fixture.form().txtDetailEdit;
    QVERIFY(!editor->isVisible());

    QTest::mouseClick(fixture.form().txtDetails->viewport(), Qt::LeftButton, {},
                      LineInBox(fixture, 0));
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->selectedText(), QString::fromStdString(before.Details[0].text));
    // Typing replaces the drawn text; the map's hover leaves the building shown meanwhile.
    QTest::keyClicks(editor, QStringLiteral("Brannoc Vell"));
    // Another building is hovered (index 1, or 0 when the shop is 1) to check that the editing
    // holds the shop in the boxes.
    Hover(fixture.form().picStreetMap, CellCentre(fixture.street().buildings()[shop == 0 ? 1 : 0]));
    QCOMPARE(fixture.form().txtType->toPlainText(), QString::fromStdString(before.Type));
    // Return stores the typed text as the detail and hides the editor.
    QTest::keyClick(editor, Qt::Key_Return);

    QVERIFY(!editor->isVisible());
    street::BuildingRecord after = fixture.street().buildings()[shop];
    QCOMPARE(after.Details[0], (street::BuildingDetail{"Owner", "Brannoc Vell"}));
    QVERIFY(fixture.form().txtDetails->toPlainText().startsWith(
        QStringLiteral("Owner: Brannoc Vell\n")));
    // Only Details[0] may change; restoring it must give back the record as it was before.
    after.Details[0] = before.Details[0];
    QVERIFY(after == before);
    // A detail written by hand is recorded as one step named "Detail".
    QCOMPARE(UndoText(fixture), QStringLiteral("&Undo Detail"));

    QTest::keyClick(fixture.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(fixture.street().buildings()[shop] == before);
    QTest::keyClick(fixture.window.get(), Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(fixture.street().buildings()[shop].Details[0].text, std::string("Brannoc Vell"));

    // A reroll replaces the written text like a drawn one; Undo brings it back.
    PointAt(fixture, shop);
    emit Menu(fixture, "mnuStreetH")->aboutToShow();
    ItemNamed(Menu(fixture, "mnuStreetRerollDetail"), QStringLiteral("Reroll Owner"))->trigger();
    QVERIFY(fixture.street().buildings()[shop].Details[0].text != "Brannoc Vell");
    QTest::keyClick(fixture.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(fixture.street().buildings()[shop].Details[0].text, std::string("Brannoc Vell"));
    QVERIFY(fixture.messages.shown().isEmpty());
}

void WindowDetailsTest::enterOnALineWritesItAndEscapeGivesItBack()
{
    WindowFixture fixture(kDetailedCity);
    fixture.start();
    const int shop = FirstOfKind(fixture, "Shop");
    const street::BuildingRecord before = fixture.street().buildings()[shop];
    PointAt(fixture, shop);
    // The undo text is kept so that the check after Escape can show no step was added.
    const QString undoBefore = UndoText(fixture);
    QPlainTextEdit *box = fixture.form().txtDetails;
    QLineEdit *editor = fixture.form().txtDetailEdit;
    fixture.window->activateWindow();
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->text(), QString::fromStdString(before.Details[1].text));

    // Escape gives the rumour back and leaves the window open.
    QTest::keyClicks(editor, QStringLiteral("nothing of the sort"));
    // Escape throws away the typed text, hides the editor and stores nothing.
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(!editor->isVisible());
    QVERIFY(fixture.window->isVisible());
    // The Escape reached only the editor, so no request to quit was counted.
    QCOMPARE(fixture.quitRequests, 0);
    QVERIFY(fixture.street().buildings()[shop] == before);
    QCOMPARE(UndoText(fixture), undoBefore);

    // Enter again writes it; a click on the map stores it as it stores notes.
    box->setFocus(Qt::TabFocusReason);
    // The cursor is still on the Rumour line, so Return opens the editor there again.
    QTest::keyClick(box, Qt::Key_Return);
    QVERIFY(editor->isVisible());
    editor->setText(QStringLiteral("The well is poisoned"));
    // A click on the map while the editor is open stores the written rumour before the click is
    // handled.
    QTest::mouseClick(fixture.form().picStreetMap, Qt::LeftButton, {},
                      CellCentre(fixture.street().buildings()[shop]));
    QVERIFY(!editor->isVisible());
    QVERIFY(!fixture.window->buildingDetails().isEditing()); // the click began no notes
    QCOMPARE(fixture.street().buildings()[shop].Details[1],
             (street::BuildingDetail{"Rumour", "The well is poisoned"}));
    QCOMPARE(UndoText(fixture), QStringLiteral("&Undo Detail"));
}

void WindowDetailsTest::aWrittenDetailIsSavedAndOpenedAgain()
{
    WindowFixture fixture(kDetailedCity);
    fixture.start();
    const int shop = FirstOfKind(fixture, "Shop");
    PointAt(fixture, shop);
    QTest::mouseClick(fixture.form().txtDetails->viewport(), Qt::LeftButton, {},
                      LineInBox(fixture, 2));
    // The double quotes inside the text check that saving and opening keep them as written.
    fixture.form().txtDetailEdit->setText(QStringLiteral("Sold by the \"good\" coil"));
    // Save stores the detail being written first, as it stores notes.
    const QString saved = fixture.programFolder() + QStringLiteral("/written.txt");
    // The saved path is queued for the save request, which the Save button's click below makes.
    fixture.files.queuePath(saved);
    QTest::mouseClick(fixture.form().cmdSaveList, Qt::LeftButton);
    // The whole list is copied after saving, so it can be compared with the street that is opened
    // again.
    const street::BuildingList written = fixture.street().buildings();
    QCOMPARE(written[shop].Details[2].text, std::string("Sold by the \"good\" coil"));

    fixture.form().cmdGenerate->click();
    // A new draw replaces the shop's record, so the open below must bring back the written one.
    QVERIFY(fixture.street().buildings()[shop] != written[shop]);
    // The same path is queued again, this time for the open request that Open makes.
    fixture.files.queuePath(saved);
    Item(fixture, "mnuStreetOpen")->trigger();
    QVERIFY(fixture.street().buildings()[shop] == written[shop]);
    QVERIFY(fixture.messages.shown().isEmpty());
}

void WindowDetailsTest::rerollingTheOwnerDrawsAgainTheRumourThatNamesIt()
{
    WindowFixture fixture(kDetailedCity);
    fixture.start();
    const int shop = FirstOfKind(fixture, "Shop");
    const street::DetailList before = PointAt(fixture, shop);
    emit Menu(fixture, "mnuStreetH")->aboutToShow();
    ItemNamed(Menu(fixture, "mnuStreetRerollDetail"), QStringLiteral("Reroll Owner"))->trigger();
    const street::DetailList after = fixture.street().buildings()[shop].Details;
    QVERIFY(after[0].text != before[0].text);
    QVERIFY(after[1].text.starts_with(after[0].text + " owes ")); // the new owner's rumour
    QCOMPARE(after[2], before[2]);
    // The undo step is named after the rerolled label, even though the rumour was drawn again as
    // well.
    QCOMPARE(UndoText(fixture), QStringLiteral("&Undo Reroll Owner"));
    QTest::keyClick(fixture.window.get(), Qt::Key_Z, Qt::ControlModifier); // one step
    QCOMPARE(fixture.street().buildings()[shop].Details, before);
}

// QTEST_MAIN supplies main, which makes the application and runs each test slot of the class.
QTEST_MAIN(WindowDetailsTest)
#include "windowdetails_test.moc"
