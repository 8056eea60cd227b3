/*
 * Drives the main window with random user actions and checks each one's outcome. step picks an
 * action by weight and lets the invariant checker snapshot the window. It then runs the action,
 * which simulates mouse and key input through QtTest or triggers menu actions on the fixture's
 * form, and passes the facts the action filled in (expected generations, a move, a keep, typed
 * notes) to the checker afterwards. Each action returns an empty string when all went as expected,
 * or a sentence saying what did not. Every random choice draws on one engine seeded in the
 * constructor, the data-file helper included. exitProgram, outside the weighted table, ends the
 * window by one of four ways.
 */
#include "windowmonkey.h"

#include "monkeyinput.h"
#include "street/failure.h"
#include "street/numbers.h"
#include "tests/support/mappointer.h"
#include "tests/support/modaldialogs.h"
#include "tests/support/windowfixture.h"
#include "ui/clickablelabel.h"
#include "ui/streetmapwidget.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>

namespace {

using Variant = MonkeyDataFiles::Variant;

// The map surface's widget pixels: the 575 x 287 picture inside a one-pixel border.
constexpr int kMapWidgetWidth = 577;
constexpr int kMapWidgetHeight = 289;

// Wraps text in double quotes and shows each newline as a backslash and n, so a logged or reported
// value stays on one line and an empty one is still visible: the two-line text a, b becomes the
// six characters "a\nb" with their quotes.
QString Visible(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

// Counts typed by a user who knows the box, and by one who does not.
const std::array<QString, 36> kCounts = {
    "",         "0",         "1",      "3",      "7",
    "12",       "29",        "30",     "31",     "45",
    "99999",    "-3",        "-99999", "-32768", "-32769",
    "2.5",      "3.5",       "4.5",    "30.4",   "30.5",
    "1e1",      "3e1",       "1e999",  "-1e999", "1e99999999999",
    "abc",      "7 dwarves", " 1 0",   "d6",     "-",
    ".",        "+",         "1d",     "\u0663", "-0",
    "0.0000001"};

// The notes alphabet: quotes, commas and letters beyond Latin-1 are what a saved list chokes on.
const QString kNoteLetters = QStringLiteral("abcXYZ019 ,;\"'&\u00e9\u00df\u20ac\u6f22");

// A click on the map stores the notes being edited, or starts editing the building shown.
QString CheckClickOutcome(WindowFixture &fixture, bool wasEditing)
{
    const bool editing = fixture.window->buildingDetails().isEditing();
    // With editing on before the click, the click must end it, disable the notes box and leave the
    // selected building's stored notes equal to the box text.
    if (wasEditing) {
        const std::string &stored =
            fixture.street().buildings()[fixture.window->buildingDetails().SelectedBuilding].Notes;
        if (editing || fixture.form().txtNotes->isEnabled())
            return QStringLiteral("a click while editing did not end the editing");
        if (QString::fromStdString(stored) != fixture.form().txtNotes->toPlainText())
            return QStringLiteral("a click while editing did not store the notes");
        return {};
    }
    // With editing off before the click, editing must now be on exactly when the type box shows a
    // building, that is when it is not empty.
    if (editing != !fixture.form().txtType->toPlainText().isEmpty())
        return editing ? QStringLiteral("a click started editing with no building shown")
                       : QStringLiteral("a click did not start editing the building shown");
    return {};
}

// The count box keeps every text the user types, except that one above 30 becomes "30" at once.
QString CountBoxAfterTyping(const QString &typed)
{
    // Replays the typing one letter at a time and clamps after each, as the box reacts per
    // keystroke: for "45" the prefix "4" stays, and if ParseNumber reads "45" as 45 the text
    // becomes "30"; later letters append to "30", so "99999" ends as "30".
    QString text;
    for (const QChar letter : typed) {
        text += letter;
        if (street::ParseNumber(text.toStdString()) > 30)
            text = QStringLiteral("30");
    }
    return text;
}

// True only when every cell holds a code from 0 to kIconCount - 1; undoThenRedo compares map
// pictures only for such grids.
bool Drawable(const street::CellGrid &cells)
{
    for (int column = 0; column < street::kMapColumns; ++column)
        for (int row = 0; row < street::kMapRows; ++row)
            if (cells[column][row] < 0 || cells[column][row] >= street::kIconCount)
                return false;
    return true;
}

// True when every UTF-16 unit is below 128; an empty text counts as ASCII.
bool IsAscii(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
}

} // namespace

// Prepares the run folder for the failing save targets: mkpath makes lists/folder.csv a directory,
// so saving to that name meets a folder, and afile is a plain file, so a path through it has no
// folder to write into.
WindowMonkey::WindowMonkey(WindowFixture &fixture, std::uint32_t seed, const QString &folder,
                           const QByteArray &bundledData)
    : m_fixture(fixture), m_random(seed), m_folder(folder), m_dataFiles(folder, bundledData),
      m_invariants(fixture, m_icons)
{
    QDir(folder).mkpath(QStringLiteral("lists/folder.csv"));
    QFile blocker(QDir(folder).filePath(QStringLiteral("afile")));
    if (blocker.open(QIODevice::WriteOnly))
        blocker.write("a file where a folder is wanted\n");
}

// Uniform integer from 0 to bound - 1 from the seeded engine; bound must be at least 1, and
// below(1) is always 0.
int WindowMonkey::below(int bound)
{
    return std::uniform_int_distribution<int>(0, bound - 1)(m_random);
}

// Asks the street for its last building index and treats a street::Failure as a count that cannot
// form a street; save and print call it before their command to decide whether that command must
// report an error.
bool WindowMonkey::countFormable()
{
    try {
        m_fixture.street().LastBuildingIndex();
        return true;
    } catch (const street::Failure &) {
        return false;
    }
}

// The trace environment variable echoes each description to stderr as it happens; m_recent keeps
// only the 20 newest, dropping the oldest first.
void WindowMonkey::log(const QString &description)
{
    if (qEnvironmentVariableIsSet("ORVANE_MONKEY_TRACE"))
        std::fprintf(stderr, "%s\n", qPrintable(description));
    m_recent.push_back(description);
    if (m_recent.size() > 20)
        m_recent.pop_front();
}

// The length is uniform from 0 to longest inclusive, so an empty text comes out about once in
// longest + 1 draws; each letter is drawn on its own from alphabet, which must not be empty.
QString WindowMonkey::randomText(const QString &alphabet, int longest)
{
    QString text;
    const int length = below(longest + 1);
    for (int index = 0; index < length; ++index)
        text += alphabet[below(static_cast<int>(alphabet.size()))];
    return text;
}

// Half the time aims at a placed building, whose location is two letters, column A to R and row A
// to I; the point is that cell's centre moved by -15 to 15 pixels on each axis and clamped to the
// widget: location "CB" gives CellCentre(2, 1) plus the offset.
QPoint WindowMonkey::mapPoint(const std::string &preferredType)
{
    if (below(2) == 0) {
        std::vector<int> placed;
        std::vector<int> preferred;
        for (int index = 0; index < street::kBuildingSlots; ++index) {
            const std::string &location = m_fixture.street().buildings()[index].Location;
            if (location.size() != 2 || location[0] < 'A' || location[0] > 'R' ||
                location[1] < 'A' || location[1] > 'I')
                continue;
            placed.push_back(index);
            if (m_fixture.street().buildings()[index].Type == preferredType)
                preferred.push_back(index);
        }
        // Preferring the named type only narrows the choice: with no building of that type it uses
        // every placed building, and with none placed it falls through to a random pixel, border
        // included.
        const std::vector<int> &choices = preferred.empty() ? placed : preferred;
        if (!choices.empty()) {
            const std::string &location =
                m_fixture.street()
                    .buildings()[choices[below(static_cast<int>(choices.size()))]]
                    .Location;
            const QPoint at = CellCentre(location[0] - 'A', location[1] - 'A') +
                              QPoint(below(31) - 15, below(31) - 15);
            return {std::clamp(at.x(), 0, kMapWidgetWidth - 1),
                    std::clamp(at.y(), 0, kMapWidgetHeight - 1)};
        }
    }
    return {below(kMapWidgetWidth), below(kMapWidgetHeight)};
}

QString WindowMonkey::step()
{
    struct Weighted {
        int weight;
        Action action;
    };
    // Weights are relative and sum to 1120, so moving over the map is picked about 300 times in
    // 1120, and printing or editing the data file about 10.
    static const std::array<Weighted, 18> kActions = {{
        {300, &WindowMonkey::moveOverMap},
        {100, &WindowMonkey::clickMap},
        {40, &WindowMonkey::doubleClickMap},
        {20, &WindowMonkey::dragOrRightClickMap},
        {60, &WindowMonkey::keysOnMap},
        {50, &WindowMonkey::keepBuilding},
        {90, &WindowMonkey::typeInCountBox},
        {60, &WindowMonkey::typeNotes},
        {80, &WindowMonkey::clickWard},
        {80, &WindowMonkey::clickGenerate},
        {40, &WindowMonkey::clickBuildingsLabel},
        {60, &WindowMonkey::loadData},
        {10, &WindowMonkey::editDataFile},
        {40, &WindowMonkey::save},
        {10, &WindowMonkey::print},
        {20, &WindowMonkey::helpMenu},
        {30, &WindowMonkey::actWhileGenerating},
        {30, &WindowMonkey::undoThenRedo},
    }};
    // Summed once, on the first call, since the table is static.
    static const int kTotal = [] {
        int total = 0;
        for (const Weighted &entry : kActions)
            total += entry.weight;
        return total;
    }();

    // Walks the table subtracting weights until the pick falls inside one: pick 410 passes
    // moveOverMap (leaving 110) and clickMap (leaving 10), then lands on doubleClickMap; as pick
    // is below the total some entry always matches, and the front entry is only the starting
    // value.
    int pick = below(kTotal);
    Action action = kActions.front().action;
    for (const Weighted &entry : kActions) {
        if (pick < entry.weight) {
            action = entry.action;
            break;
        }
        pick -= entry.weight;
    }
    // The checker's snapshot must precede the action; afterAction runs even when the action
    // already failed, but the action's own problem is the one returned.
    m_invariants.beforeAction();
    ActionFacts facts;
    const QString problem = (this->*action)(facts);
    const QString broken = m_invariants.afterAction(facts);
    return problem.isEmpty() ? broken : problem;
}

QString WindowMonkey::undoThenRedo(ActionFacts &facts)
{
    // Undo and Redo are looked up by object name on each call; if either is missing the step ends
    // with a problem.
    QAction *undo = m_fixture.window->findChild<QAction *>(QStringLiteral("mnuStreetUndo"));
    QAction *redo = m_fixture.window->findChild<QAction *>(QStringLiteral("mnuStreetRedo"));
    if (!undo || !redo)
        return QStringLiteral("the Street menu has no Undo or Redo");
    // Undo not offered is triggered anyway and must start no generation.
    if (!undo->isEnabled()) {
        log(QStringLiteral("Undo, which is not offered"));
        undo->trigger();
        facts.generations = 0;
        return {};
    }
    // Sometimes the street undone is the one the next actions start from.
    const bool alone = below(3) == 0;
    log(alone ? undo->text() : QStringLiteral("%1, then Redo").arg(undo->text()));
    // State, count text and map picture are captured before Undo, so Undo then Redo can be
    // compared against them.
    const street::StreetState before = m_fixture.street().state();
    const QString count = m_fixture.form().txtShops->text();
    const QImage picture = m_fixture.window->mapImage().image();
    undo->trigger();
    // Undo is counted as starting no generation.
    facts.generations = 0;
    if (!redo->isEnabled())
        return QStringLiteral("after Undo there is nothing to redo");
    // Left undone, the checker is told the street was restored, and only an undone Keep is checked
    // here.
    if (alone) {
        facts.restored = true;
        // A count typed since the last step is the change undo takes back first.
        return redo->text() == QStringLiteral("&Redo Keep") ? checkKeepUndone(before) : QString();
    }
    redo->trigger();
    // A map with a code no icon has stops every drawing at that cell: the cells after it keep
    // whatever the picture showed before, which undo changed.
    const bool drawable = Drawable(before.MapCells);
    // Redo must give back an equal state and the same count text; the picture is compared only
    // when every cell of the earlier map is drawable.
    if (!(m_fixture.street().state() == before) || m_fixture.form().txtShops->text() != count ||
        (drawable && m_fixture.window->mapImage().image() != picture))
        return QStringLiteral("Undo then Redo did not bring back the street as it was");
    return {};
}

// Undo of a Keep takes back that one mark and changes nothing else of the street.
QString WindowMonkey::checkKeepUndone(const street::StreetState &before)
{
    // Copies each differing Kept mark from now into a copy of before, so now == expected holds
    // only when nothing but Kept marks changed, and exactly one mark may differ: if only building
    // 4 was kept before and is not now, that is one mark, and expected equals now.
    const street::StreetState &now = m_fixture.street().state();
    street::StreetState expected = before;
    int marks = 0;
    for (int index = 0; index < street::kBuildingSlots; ++index) {
        if (now.Kept[index] != before.Kept[index]) {
            expected.Kept[index] = now.Kept[index];
            ++marks;
        }
    }
    // The report says "nothing" when the state matched and only the number of marks was wrong.
    if (marks != 1 || !(now == expected))
        return QStringLiteral("Undo Keep changed %1 marks and %2 else")
            .arg(marks)
            .arg(now == expected ? QStringLiteral("nothing") : QStringLiteral("more"));
    return {};
}

QString WindowMonkey::moveOverMap(ActionFacts &facts)
{
    const QPoint at = mapPoint();
    log(QStringLiteral("move to (%1, %2)").arg(at.x()).arg(at.y()));
    // The desktop reports no move to where the pointer already is: come from the pixel beside.
    const QPoint from = at + QPoint(at.x() + 1 < kMapWidgetWidth ? 1 : -1, 0);
    // At x = 576, the last column, it comes from 575 instead.
    QTest::mouseMove(m_fixture.form().picStreetMap, from);
    QTest::mouseMove(m_fixture.form().picStreetMap, at);
    // The fact is in picture pixels: removing the one-pixel border maps widget (1, 1) to picture
    // (0, 0).
    facts.movedTo = QPointF(at - QPoint(1, 1));
    return {};
}

QString WindowMonkey::clickMap(ActionFacts &)
{
    const QPoint at = mapPoint();
    log(QStringLiteral("click the map at (%1, %2)").arg(at.x()).arg(at.y()));
    // Editing is read before the click, as CheckClickOutcome judges the click by the state it
    // found.
    const bool wasEditing = m_fixture.window->buildingDetails().isEditing();
    QTest::mouseClick(m_fixture.form().picStreetMap, Qt::LeftButton, {}, at);
    return CheckClickOutcome(m_fixture, wasEditing);
}

QString WindowMonkey::doubleClickMap(ActionFacts &)
{
    // Aims at an Inn when one is placed, since a companion start or a message is expected only
    // when an Inn is shown.
    const QPoint at = mapPoint("Inn");
    log(QStringLiteral("double-click the map at (%1, %2)").arg(at.x()).arg(at.y()));
    const bool wasEditing = m_fixture.window->buildingDetails().isEditing();
    // Companion starts and messages are counted as differences across the double-click.
    const qsizetype starts = m_fixture.launcher.startedPaths().size();
    QWidget *map = m_fixture.form().picStreetMap;
    // The desktop delivers a double-click as press, release, double-click, release.
    QTest::mousePress(map, Qt::LeftButton, {}, at);
    QTest::mouseRelease(map, Qt::LeftButton, {}, at);
    QTest::mouseDClick(map, Qt::LeftButton, {}, at);
    QTest::mouseRelease(map, Qt::LeftButton, {}, at);

    const bool inn = m_fixture.form().txtType->toPlainText() == QStringLiteral("Inn");
    const bool companion = !m_fixture.window->buildingDetails().CompanionPath.isEmpty();
    const qsizetype started = m_fixture.launcher.startedPaths().size() - starts;
    const qsizetype told = m_invariants.newMessages();
    // An Inn with a companion path must start it once and show no message; an Inn without one
    // shows one message; anything else does neither.
    if (started != (inn && companion ? 1 : 0))
        return QStringLiteral("a double-click started the companion %1 times").arg(started);
    if (told != (inn && !companion ? 1 : 0))
        return QStringLiteral("a double-click showed %1 messages").arg(told);
    return CheckClickOutcome(m_fixture, wasEditing);
}

QString WindowMonkey::dragOrRightClickMap(ActionFacts &facts)
{
    QWidget *map = m_fixture.form().picStreetMap;
    const bool wasEditing = m_fixture.window->buildingDetails().isEditing();
    // Half the time a right-click, else a drag between two map points.
    if (below(2) == 0) {
        const QPoint at = mapPoint();
        log(QStringLiteral("right-click the map at (%1, %2)").arg(at.x()).arg(at.y()));
        RightClick(map, at);
        // A right-click must neither start nor end editing.
        if (m_fixture.window->buildingDetails().isEditing() != wasEditing)
            return QStringLiteral("a right-click changed the editing");
        auto *menu = m_fixture.window->findChild<QMenu *>(QStringLiteral("mnuBuilding"));
        // The building menu, if it opened, is either used to reroll through its first action or
        // just closed.
        if (menu && menu->isVisible()) {
            const bool reroll = below(2) == 0;
            log(reroll ? QStringLiteral("  and reroll the building")
                       : QStringLiteral("  and close the menu"));
            if (reroll) {
                const QString shownAt = m_fixture.form().txtLocation->toPlainText();
                // A reroll reshapes the building but must leave the location box as it was.
                menu->actions()[0]->trigger();
                facts.reshaped = true;
                if (m_fixture.form().txtLocation->toPlainText() != shownAt)
                    return QStringLiteral("a reroll moved the building off its lot");
            }
            menu->hide();
        }
        return {};
    }
    const QPoint from = mapPoint();
    const QPoint to = mapPoint();
    log(QStringLiteral("drag over the map from (%1, %2) to (%3, %4)")
            .arg(from.x())
            .arg(from.y())
            .arg(to.x())
            .arg(to.y()));
    // The state is copied before the press so the drop can be compared building by building.
    const street::StreetState before = m_fixture.street().state();
    QTest::mousePress(map, Qt::LeftButton, {}, from);
    QTest::mouseMove(map, to);
    QTest::mouseRelease(map, Qt::LeftButton, {}, to);
    // Turns a widget pixel into a cell by removing the border and dividing by the 32-pixel cell
    // size: (65, 33) gives cell (2, 1).
    const auto cellOf = [](QPoint at) { return QPoint((at.x() - 1) / 32, (at.y() - 1) / 32); };
    // A drag while writing notes, or one shorter than a drag, is a click.
    if (wasEditing || (to - from).manhattanLength() < QApplication::startDragDistance())
        return CheckClickOutcome(m_fixture, wasEditing);
    facts.reshaped = true;
    if (m_fixture.window->buildingDetails().isEditing())
        return QStringLiteral("a drag started editing");
    if (m_fixture.street().state() == before)
        return {};
    const QPoint dropped = cellOf(to);
    // Any building whose location changed must now stand at the drop cell; a drag that changed
    // nothing has already passed.
    for (int index = 0; index < street::kBuildingSlots; ++index) {
        const street::BuildingRecord &now = m_fixture.street().buildings()[index];
        if (now.Location != before.Buildings[index].Location &&
            now.Location != street::LocationCode(dropped.x(), dropped.y()))
            return QStringLiteral("a drag moved building %1 elsewhere than the drop").arg(index);
    }
    return {};
}

QString WindowMonkey::keysOnMap(ActionFacts &facts)
{
    static const std::array<std::pair<Qt::Key, const char *>, 8> kKeys = {{
        {Qt::Key_Left, "Left"},
        {Qt::Key_Right, "Right"},
        {Qt::Key_Up, "Up"},
        {Qt::Key_Down, "Down"},
        {Qt::Key_Home, "Home"},
        {Qt::Key_End, "End"},
        {Qt::Key_PageUp, "Page Up"},
        {Qt::Key_PageDown, "Page Down"},
    }};
    // One of the eight keys, each with equal chance.
    const auto &[key, name] =
        kKeys[static_cast<std::size_t>(below(static_cast<int>(kKeys.size())))];
    log(QStringLiteral("F6 and %1 on the map").arg(QLatin1String(name)));
    ui::StreetMapWidget *map = m_fixture.form().picStreetMap;
    // F6 goes to the window, then the chosen key goes to the map widget itself.
    QTest::keyClick(m_fixture.window.get(), Qt::Key_F6);
    QTest::keyClick(map, key);
    // Outside editing, the checker gets the centre of the focus cell, in picture pixels, as the
    // place moved to: cell (2, 1) gives (80, 48).
    if (!m_fixture.window->buildingDetails().isEditing())
        facts.movedTo = QPointF(map->focusCell() * 32 + QPoint(16, 16));
    return {};
}

// Clicks the centre of the Street title in the menu bar and returns that menu whether or not it
// opened; callers check isVisible.
QMenu *WindowMonkey::openStreetMenu()
{
    QMenuBar *bar = m_fixture.window->menuBar();
    auto *menu = m_fixture.window->findChild<QMenu *>(QStringLiteral("mnuStreetH"));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    return menu;
}

// Keeps the building the details show, or no longer keeps it, as a user does: from the context
// menu of a building under the pointer or the focus cell, or from the Street menu after pointing
// at a building or with whatever the details show.
QString WindowMonkey::keepBuilding(ActionFacts &facts)
{
    // Set first, so every path through this action tells the checker a keep was tried.
    facts.keeping = true;
    ui::StreetMapWidget *map = m_fixture.form().picStreetMap;
    auto *keep = m_fixture.window->findChild<QAction *>(QStringLiteral("mnuStreetKeep"));
    auto *undo = m_fixture.window->findChild<QAction *>(QStringLiteral("mnuStreetUndo"));
    const street::StreetState before = m_fixture.street().state();
    const bool wasEditing = m_fixture.window->buildingDetails().isEditing();
    // Way 0 right-clicks a map point, way 1 reaches the building menu by keyboard from the focus
    // cell, ways 2 and 3 use the Street menu, after pointing at a map point or not.
    const int way = below(4);
    QMenu *menu = nullptr;
    if (way == 0) {
        const QPoint at = mapPoint();
        log(QStringLiteral("right-click the map at (%1, %2), then Keep Building")
                .arg(at.x())
                .arg(at.y()));
        RightClick(map, at);
        menu = m_fixture.window->findChild<QMenu *>(QStringLiteral("mnuBuilding"));
    } else if (way == 1) {
        // From Home, 0 to 7 Page Downs move the focus cell before the Menu key or Shift+F10 opens
        // the building menu.
        const int pages = below(8);
        const bool menuKey = below(2) == 0;
        log(QStringLiteral("F6, Home, %1 x Page Down, %2, then K")
                .arg(pages)
                .arg(menuKey ? QStringLiteral("the Menu key") : QStringLiteral("Shift+F10")));
        QTest::keyClick(m_fixture.window.get(), Qt::Key_F6);
        QTest::keyClick(map, Qt::Key_Home);
        for (int page = 0; page < pages; ++page)
            QTest::keyClick(map, Qt::Key_PageDown);
        if (menuKey)
            QTest::keyClick(map, Qt::Key_Menu);
        else
            QTest::keyClick(map, Qt::Key_F10, Qt::ShiftModifier);
        menu = m_fixture.window->findChild<QMenu *>(QStringLiteral("mnuBuilding"));
    } else {
        if (way == 2) {
            const QPoint at = mapPoint();
            log(QStringLiteral("move to (%1, %2), then Street > Keep Building")
                    .arg(at.x())
                    .arg(at.y()));
            // As in moveOverMap, the pointer comes from the neighbouring pixel so the move is
            // reported.
            QTest::mouseMove(map, at + QPoint(at.x() + 1 < kMapWidgetWidth ? 1 : -1, 0));
            QTest::mouseMove(map, at);
        } else {
            log(QStringLiteral("Street > Keep Building"));
        }
        menu = openStreetMenu();
    }

    // Offered means the menu opened with Keep enabled; the tick and the details are read before
    // the click, which may change them.
    const bool open = menu && menu->isVisible();
    const bool offered = open && keep->isEnabled();
    const bool ticked = keep->isChecked();
    const QStringList shown = {
        m_fixture.form().txtType->toPlainText(), m_fixture.form().txtLocation->toPlainText(),
        m_fixture.form().txtDesc->toPlainText(), m_fixture.form().txtNotes->toPlainText()};
    if (wasEditing && offered)
        return QStringLiteral("Keep Building is offered while notes are being written");
    // K picks Keep in the menu opened by keyboard; the other menus are clicked at Keep's item.
    if (open) {
        if (way == 1)
            QTest::keyClick(menu, Qt::Key_K);
        else
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(keep).center());
        menu->hide(); // a disabled item leaves it open
    }

    // Each building whose Kept mark differs is recorded and flipped in expected, so the state
    // equals expected only when marks are all that changed.
    std::vector<int> changed;
    street::StreetState expected = before;
    for (int index = 0; index < street::kBuildingSlots; ++index) {
        if (m_fixture.street().state().Kept[index] != before.Kept[index]) {
            changed.push_back(index);
            expected.Kept[index] = !before.Kept[index];
        }
    }
    if (!(m_fixture.street().state() == expected))
        return QStringLiteral("Keep Building changed more than what is kept");
    // Not offered, nothing may change; offered, exactly one mark must flip.
    if (!offered)
        return changed.empty() ? QString()
                               : QStringLiteral("Keep Building, not offered, changed building %1")
                                     .arg(changed.front());
    if (changed.size() != 1)
        return QStringLiteral("Keep Building changed %1 buildings").arg(changed.size());
    const int index = changed.front();
    // The notes box may hold notes typed and never stored.
    const street::BuildingRecord &record = before.Buildings[index];
    // The flipped building must be the one whose type, location and description the details
    // showed.
    if (shown.mid(0, 3) != QStringList{QString::fromStdString(record.Type),
                                       QString::fromStdString(record.Location),
                                       QString::fromStdString(record.Description)})
        return QStringLiteral("Keep Building changed building %1 (%2 at %3), but the details show "
                              "[%4]")
            .arg(index)
            .arg(QString::fromStdString(record.Type), QString::fromStdString(record.Location),
                 shown.join(QStringLiteral(" | ")));
    // The menu tick read before the click must match whether that building was kept.
    if (before.Kept[index] != ticked)
        return QStringLiteral("Keep Building was %1 for building %2, which was %3")
            .arg(ticked ? QStringLiteral("ticked") : QStringLiteral("not ticked"))
            .arg(index)
            .arg(before.Kept[index] ? QStringLiteral("kept") : QStringLiteral("not kept"));
    // Undo must now offer to take back the keep, its text including the ampersand of the mnemonic.
    if (undo->text() != QStringLiteral("&Undo Keep"))
        return QStringLiteral("after Keep Building the Street menu offers %1").arg(undo->text());
    return {};
}

QString WindowMonkey::typeInCountBox(ActionFacts &)
{
    QLineEdit *box = m_fixture.form().txtShops;
    // how 0 and 1 press Backspace 1 to 3 times; 2 to 7 select all and type, replacing the text; 8
    // and 9 append to what the box holds.
    const int how = below(10);
    if (how < 2) {
        const int presses = 1 + below(3);
        log(QStringLiteral("%1 backspaces in the count box, which held %2")
                .arg(presses)
                .arg(Visible(box->text())));
        for (int press = 0; press < presses; ++press)
            QTest::keyClick(box, Qt::Key_Backspace);
        return {};
    }
    const QString typed = randomCount();
    const bool replace = how < 8;
    log(QStringLiteral("%1 %2 in the count box, which held %3")
            .arg(replace ? QStringLiteral("type") : QStringLiteral("append"), Visible(typed),
                 Visible(box->text())));
    if (replace)
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    TypeText(box, typed);
    // Only a replacing, non-empty typing is predicted; appended typing and backspaces are not
    // checked here.
    if (replace && !typed.isEmpty() && box->text() != CountBoxAfterTyping(typed))
        return QStringLiteral("the count box holds %1, expected %2")
            .arg(Visible(box->text()), Visible(CountBoxAfterTyping(typed)));
    return {};
}

QString WindowMonkey::randomCount()
{
    // One time in three a random text of up to 8 number-like letters, otherwise a pick from
    // kCounts.
    return below(3) == 0 ? randomText(QStringLiteral("0123456789+-.eEdD x"), 8)
                         : kCounts[static_cast<std::size_t>(below(kCounts.size()))];
}

QString WindowMonkey::typeNotes(ActionFacts &facts)
{
    QPlainTextEdit *notes = m_fixture.form().txtNotes;
    // With the notes box disabled there is nothing to type into, so the step moves over the map
    // instead and fills the facts as that move does.
    if (!notes->isEnabled())
        return moveOverMap(facts);
    const QString typed = randomText(kNoteLetters, 12);
    log(QStringLiteral("type %1 into the notes").arg(Visible(typed)));
    // One time in four Ctrl+A comes first, so the letters replace the notes; one time in five a
    // Return follows.
    if (below(4) == 0)
        QTest::keyClick(notes, Qt::Key_A, Qt::ControlModifier);
    TypeText(notes, typed);
    if (below(5) == 0)
        QTest::keyClick(notes, Qt::Key_Return);
    facts.typedNotes = true;
    return {};
}

QString WindowMonkey::clickWard(ActionFacts &facts)
{
    const int index = below(ui::MainWindowForm::kWardCount);
    QRadioButton *option = m_fixture.form().optWard[static_cast<std::size_t>(index)];
    log(QStringLiteral("click ward option %1 (%2)").arg(index).arg(option->text()));
    // An option for a ward the data file lacks cannot be chosen: its click changes nothing.
    const bool usable = option->isEnabled();
    const int ward = m_fixture.street().currentWard();
    // A click on the ward already chosen, or on a disabled option, must start no generation; any
    // other click starts exactly one.
    facts.generations = option->isChecked() || !usable ? 0 : 1;
    // On its round button: an option reacts only there and on its text, and a short name leaves
    // most of the option's width blank.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    // A disabled option must stay unchecked and keep the current ward; an enabled one must be
    // checked and become the current ward, its index being the ward number.
    if (!usable && (option->isChecked() || m_fixture.street().currentWard() != ward))
        return QStringLiteral("ward option %1 of no ward was chosen by its click").arg(index);
    if (usable && (!option->isChecked() || m_fixture.street().currentWard() != index))
        return QStringLiteral("ward option %1 is not the chosen ward after its click").arg(index);
    return {};
}

QString WindowMonkey::clickGenerate(ActionFacts &facts)
{
    log(QStringLiteral("click Generate with the count box at %1")
            .arg(Visible(m_fixture.form().txtShops->text())));
    // Exactly one generation is expected; what it produced is judged by the checker after the
    // step.
    facts.generations = 1;
    QTest::mouseClick(m_fixture.form().cmdGenerate, Qt::LeftButton);
    return {};
}

QString WindowMonkey::clickBuildingsLabel(ActionFacts &)
{
    log(QStringLiteral("click the Buildings label"));
    QTest::mouseClick(m_fixture.form().lblShops, Qt::LeftButton);
    const QString count = m_fixture.form().txtShops->text();
    // Accepts 0 to 9, 10 to 29 and 30, with no sign, space or leading zero: "7" and "30" match,
    // while "07", "31" and an empty box do not.
    static const QRegularExpression kWholeNumber(QStringLiteral("^(\\d|[12]\\d|30)$"));
    if (!kWholeNumber.match(count).hasMatch())
        return QStringLiteral("the Buildings label rolled %1").arg(Visible(count));
    return {};
}

QString WindowMonkey::pickLoadVariant(QString &path)
{
    // Weights by variant, in the order of MonkeyDataFiles::Variant, then a cancel.
    static const std::array<int, MonkeyDataFiles::kVariantCount + 1> kWeights = {
        15, 10, 4, 4, 4, 4, 3, 4, 4, 3, 3, 2, 3, 25, 2, 2, 8};
    // The weights sum to 100, so each is a percentage; the walk subtracts until the pick fits:
    // pick 27 passes variant 0 (15, leaving 12) and variant 1 (10, leaving 2) and lands on variant
    // 2.
    int pick = below(std::accumulate(kWeights.begin(), kWeights.end(), 0));
    int choice = 0;
    while (pick >= kWeights[static_cast<std::size_t>(choice)])
        pick -= kWeights[static_cast<std::size_t>(choice++)];
    // The slot after the last variant means cancel: the path is cleared and m_lastVariant keeps
    // its earlier value.
    if (choice == MonkeyDataFiles::kVariantCount) {
        path.clear();
        return QStringLiteral("cancel");
    }
    m_lastVariant = static_cast<Variant>(choice);
    // Preparing the file draws from the same engine, so how many draws a step takes depends on the
    // variant.
    path = m_dataFiles.prepare(m_lastVariant, m_random);
    return MonkeyDataFiles::name(m_lastVariant);
}

QString WindowMonkey::loadData(ActionFacts &facts)
{
    QString path;
    const QString variantName = pickLoadVariant(path);
    // The stored path is read first, so a cancel can be checked to leave it alone.
    const std::string pathBefore = m_fixture.street().dataFilePath();
    if (path.isEmpty()) {
        log(QStringLiteral("Load Data, then cancel"));
        // The dialog's answer is queued before the menu item runs; pendingAnswers afterwards shows
        // whether the dialog took it.
        m_fixture.files.queueCancel();
        m_fixture.form().mnuFile[1]->trigger();
        if (m_fixture.street().dataFilePath() != pathBefore || m_invariants.newMessages() != 0)
            return QStringLiteral("a cancelled Load Data changed the data file or reported");
        return {};
    }

    log(QStringLiteral("Load Data of %1").arg(variantName));
    m_fixture.files.queuePath(path);
    const std::optional<bool> loads = MonkeyDataFiles::loads(m_lastVariant);
    // loads says whether the variant should start a street: true expects one generation, false
    // none, and no value leaves the count open.
    facts.generations = loads ? std::optional<int>(*loads ? 1 : 0) : std::nullopt;
    m_fixture.form().mnuFile[1]->trigger();

    if (m_fixture.files.pendingAnswers() != 0)
        return QStringLiteral("Load Data did not ask for a file");
    // The street keeps the path in the file system's encoding, while the label shows it as chosen.
    if (m_fixture.street().dataFilePath() != QFile::encodeName(path).toStdString() ||
        m_fixture.form().lblFileName->text() != path)
        return QStringLiteral("after Load Data the data file is not the chosen one");
    // A load must start a street or report; one that generated must have set ward 0 both in the
    // street and on its option.
    if (m_invariants.generations() == 0 && m_invariants.newMessages() == 0)
        return QStringLiteral("a load that started no street reported nothing");
    if (m_invariants.generations() > 0 &&
        (m_fixture.street().currentWard() != 0 || !m_fixture.form().optWard[0]->isChecked()))
        return QStringLiteral("a load that generated did not choose ward 0");
    return {};
}

QString WindowMonkey::editDataFile(ActionFacts &)
{
    // Works on the file the street last loaded; when that is not a file on disk, nothing is done.
    const QString path = QFile::decodeName(m_fixture.street().dataFilePath().c_str());
    if (!QFileInfo(path).isFile())
        return {};
    // Every variant that is a file; a user's editor leaves one of these behind.
    const auto variant = static_cast<Variant>(below(static_cast<int>(Variant::Missing)));
    log(QStringLiteral("the data file on disk becomes %1").arg(MonkeyDataFiles::name(variant)));
    // Only the disk changes here; no window action is taken and nothing is checked.
    m_dataFiles.overwrite(path, variant, m_random);
    return {};
}

QString WindowMonkey::save(ActionFacts &)
{
    // what is the log text, written the file a good save leaves (empty when none is expected), and
    // good whether the save must succeed.
    struct Target {
        const char *what;
        const char *path; // in the run's folder; empty for a cancel
        const char *written;
        bool good;
    };
    // The failing targets use the folder and file made in the constructor or a folder that does
    // not exist; "lists/street" checks that the save adds ".csv".
    static const std::array<Target, 6> kTargets = {{
        {"a new list", "lists/street.csv", "lists/street.csv", true},
        {"a name without extension", "lists/street", "lists/street.csv", true},
        {"a missing folder", "missing/street.csv", "", false},
        {"a folder that is a file", "afile/street.csv", "", false},
        {"a folder's name", "lists/folder.csv", "", false},
        {"cancel", "", "", true},
    }};
    const Target &target = kTargets[static_cast<std::size_t>(below(kTargets.size()))];
    const bool byMenu = below(2) == 0;
    log(QStringLiteral("Save (%1) to %2")
            .arg(byMenu ? QStringLiteral("menu") : QStringLiteral("button"),
                 QString::fromLatin1(target.what)));
    const QDir folder(m_folder);
    const QString written = folder.filePath(QString::fromLatin1(target.written));
    // The file a good save should write is removed first, so its presence afterwards shows this
    // save made it.
    if (*target.written)
        QFile::remove(written);
    if (*target.path)
        m_fixture.files.queuePath(folder.filePath(QString::fromLatin1(target.path)));
    else
        m_fixture.files.queueCancel();
    // Read before saving: a count that cannot form a street makes any real save fail, while a
    // cancel needs no count.
    const bool formable = countFormable();
    if (byMenu)
        m_fixture.form().mnuFile[2]->trigger();
    else
        QTest::mouseClick(m_fixture.form().cmdSaveList, Qt::LeftButton);

    const qsizetype reports = m_invariants.newMessages();
    // A bad target, or a real one with an unformable count, must give exactly one report, and that
    // report must not start with "Error:".
    const bool mustFail = !target.good || (*target.path && !formable);
    if (mustFail) {
        if (reports != 1)
            return QStringLiteral("a save that fails showed %1 reports").arg(reports);
        if (m_fixture.messages.shown().last().text.startsWith(QStringLiteral("Error:")))
            return QStringLiteral("the save's report has a colon");
        return {};
    }
    // A good save, cancel included, must report nothing.
    if (reports != 0)
        return QStringLiteral("a save that should work reported: ") +
               m_fixture.messages.shown().last().text;
    // A written list must begin with the chosen ward's option caption and CR LF; a caption with
    // letters beyond ASCII is not compared.
    if (*target.written) {
        QFile list(written);
        if (!list.open(QIODevice::ReadOnly))
            return QStringLiteral("a save without a report wrote no file");
        const QString caption = m_fixture.form().optWard[m_fixture.street().currentWard()]->text();
        const QByteArray firstLine = list.readLine();
        if (IsAscii(caption) && firstLine != caption.toLatin1() + "\r\n")
            return QStringLiteral("the saved list begins with %1")
                .arg(Visible(QString::fromLatin1(firstLine)));
    }
    return {};
}

QString WindowMonkey::print(ActionFacts &)
{
    // how 0 prints to a PDF in a missing folder, 1 cancels the print dialog, 2 and 3 print to
    // street.pdf in the run folder.
    const int how = below(4);
    const bool byMenu = below(2) == 0;
    const QString pdf = QDir(m_folder).filePath(how == 0 ? QStringLiteral("missing/street.pdf")
                                                         : QStringLiteral("street.pdf"));
    log(QStringLiteral("Print (%1) %2")
            .arg(byMenu ? QStringLiteral("menu") : QStringLiteral("button"),
                 how == 0   ? QStringLiteral("to a PDF in a missing folder")
                 : how == 1 ? QStringLiteral("and cancel")
                            : QStringLiteral("to a PDF")));
    // The PDF is removed first, so a nonzero size afterwards means this print wrote it; QFileInfo
    // gives size 0 for a missing file too.
    QFile::remove(pdf);
    if (how == 1)
        m_fixture.printer.answerWithCancel();
    else
        m_fixture.printer.answerWithPdf(pdf);
    const bool formable = countFormable();
    if (byMenu)
        m_fixture.form().mnuFile[3]->trigger();
    else
        QTest::mouseClick(m_fixture.form().cmdPrint, Qt::LeftButton);

    // Whatever happened, the window must be back to the arrow pointer.
    if (m_fixture.window->cursor().shape() != Qt::ArrowCursor)
        return QStringLiteral("printing did not leave the default pointer");
    const qsizetype reports = m_invariants.newMessages();
    // A cancel must report nothing even with an unformable count; a missing folder or an
    // unformable count needs exactly one report starting with "Error: ", unlike the save's report.
    if (how == 1)
        return reports == 0 ? QString() : QStringLiteral("a cancelled print reported");
    if (how == 0 || !formable) {
        if (reports != 1 || !m_fixture.messages.shown().last().text.startsWith("Error: "))
            return QStringLiteral("a print that fails showed %1 reports").arg(reports);
        return {};
    }
    if (reports != 0)
        return QStringLiteral("a print that should work reported: ") +
               m_fixture.messages.shown().last().text;
    if (QFileInfo(pdf).size() == 0)
        return QStringLiteral("a print without a report made no PDF");
    return {};
}

// The user goes on clicking and typing while a street is being generated: the events wait in the
// queue and run inside the generation's yields, a new generation among them.
QString WindowMonkey::actWhileGenerating(ActionFacts &facts)
{
    const ui::MainWindowForm &form = m_fixture.form();
    QStringList done;
    // Picks 1 to 3 events, each of nine kinds with equal chance; kind 8 opens the About box.
    const int count = 1 + below(3);
    for (int event = 0; event < count; ++event) {
        switch (below(9)) {
        case 0:
            PostClick(form.cmdGenerate, form.cmdGenerate->rect().center());
            done << QStringLiteral("click Generate");
            break;
        case 1: {
            const int index = below(ui::MainWindowForm::kWardCount);
            QRadioButton *option = form.optWard[static_cast<std::size_t>(index)];
            // The same spot clickWard uses, on the round button.
            PostClick(option, QPoint(6, option->height() / 2));
            done << QStringLiteral("click ward option %1").arg(index);
            break;
        }
        case 2: {
            const QString typed = randomCount();
            PostTyping(form.txtShops, typed);
            done << QStringLiteral("type %1 into the count box").arg(Visible(typed));
            break;
        }
        case 3: {
            const QPoint at = mapPoint();
            PostMove(form.picStreetMap, at);
            done << QStringLiteral("move to (%1, %2)").arg(at.x()).arg(at.y());
            break;
        }
        case 4: {
            const QPoint at = mapPoint();
            PostClick(form.picStreetMap, at);
            done << QStringLiteral("click the map at (%1, %2)").arg(at.x()).arg(at.y());
            break;
        }
        case 5: {
            QString path;
            const QString variantName = pickLoadVariant(path);
            // Dialog answers are queued now, in order, and taken when the queued trigger runs.
            if (path.isEmpty())
                m_fixture.files.queueCancel();
            else
                m_fixture.files.queuePath(path);
            QMetaObject::invokeMethod(form.mnuFile[1], &QAction::trigger, Qt::QueuedConnection);
            done << QStringLiteral("Load Data of %1").arg(variantName);
            break;
        }
        case 6:
            // Saving and printing read the records while the generation rewrites them.
            m_fixture.files.queuePath(QDir(m_folder).filePath(QStringLiteral("lists/street.csv")));
            PostClick(form.cmdSaveList, form.cmdSaveList->rect().center());
            done << QStringLiteral("Save");
            break;
        case 7:
            m_fixture.printer.answerWithPdf(QDir(m_folder).filePath(QStringLiteral("street.pdf")));
            PostClick(form.cmdPrint, form.cmdPrint->rect().center());
            done << QStringLiteral("Print to a PDF");
            break;
        default:
            // A handler waiting for the modal dialog will press OK on the About box; it is set up
            // before the trigger is queued.
            platform::WhenModalShown<QDialog>([](QDialog *about) {
                if (auto *ok = about->findChild<QPushButton *>(QStringLiteral("cmdExit")))
                    QTest::mouseClick(ok, Qt::LeftButton);
            });
            QMetaObject::invokeMethod(form.mnuHelpAbout, &QAction::trigger, Qt::QueuedConnection);
            done << QStringLiteral("Help > About, then OK");
            break;
        }
    }
    log(QStringLiteral("click Generate with the count box at %1, then while it runs: %2")
            .arg(Visible(form.txtShops->text()), done.join(QStringLiteral(", "))));
    // Neither the number of generations nor the street they leave can be predicted, so the checker
    // is told only that commands overlapped.
    facts.generations = std::nullopt;
    facts.overlapping = true;
    QTest::mouseClick(form.cmdGenerate, Qt::LeftButton);
    // A generation that fails before its first yield leaves the queue for the event loop.
    QCoreApplication::processEvents();
    // Every dialog answer queued above must have been taken by the time the posted events have
    // run.
    if (m_fixture.files.pendingAnswers() != 0)
        return QStringLiteral("a Load Data clicked during a generation never ran");
    return {};
}

QString WindowMonkey::exitProgram()
{
    const ui::MainWindowForm &form = m_fixture.form();
    // Way 0 clicks Exit, way 1 picks File > Exit, ways 2 and 3 queue one of these and then start a
    // generation, so the exit arrives during its yields.
    const int way = below(4);
    if (way == 0) {
        log(QStringLiteral("click Exit"));
        QTest::mouseClick(form.cmdExit, Qt::LeftButton);
    } else if (way == 1) {
        log(QStringLiteral("File > Exit"));
        form.mnuFile[5]->trigger();
    } else {
        if (way == 2) {
            log(QStringLiteral("click Generate, then Exit while it runs"));
            PostClick(form.cmdExit, form.cmdExit->rect().center());
        } else {
            log(QStringLiteral("click Generate, then File > Exit while it runs"));
            QMetaObject::invokeMethod(form.mnuFile[5], &QAction::trigger, Qt::QueuedConnection);
        }
        QTest::mouseClick(form.cmdGenerate, Qt::LeftButton);
        QCoreApplication::processEvents(); // a generation that failed before its first yield
    }
    // Every way must hide the window.
    if (m_fixture.window->isVisible())
        return QStringLiteral("the window stayed open");
    // Exit ends the program at once. Closing the window ends it through the event loop, unless
    // a command was running and has to be unwound first; whether one was depends on the yields.
    const int expected = way == 1 ? 0 : 1;
    // Ways 0 and 2 expect one quit request, way 1 none, and way 3 either one or none.
    if (m_fixture.quitRequests != expected && !(way == 3 && m_fixture.quitRequests == 0))
        return QStringLiteral("the program was asked to end %1 times").arg(m_fixture.quitRequests);
    return {};
}

QString WindowMonkey::helpMenu(ActionFacts &)
{
    const ui::MainWindowForm &form = m_fixture.form();
    // Three choices with equal chance.
    switch (below(3)) {
    case 0: {
        log(QStringLiteral("Help > Contents"));
        const qsizetype shown = m_fixture.help.shown().size();
        form.mnuHelpContents->trigger();
        // Help > Contents must record exactly one more help request, for street.hlp.
        if (m_fixture.help.shown().size() != shown + 1 ||
            m_fixture.help.shown().last().helpFileName != QStringLiteral("street.hlp"))
            return QStringLiteral("Help > Contents did not open street.hlp");
        return {};
    }
    case 1:
        log(QStringLiteral("Help > About, then OK"));
        // OK is pressed by the handler waiting for the modal dialog, so once trigger returns no
        // modal widget may remain.
        platform::WhenModalShown<QDialog>([](QDialog *about) {
            if (auto *ok = about->findChild<QPushButton *>(QStringLiteral("cmdExit")))
                QTest::mouseClick(ok, Qt::LeftButton);
        });
        form.mnuHelpAbout->trigger();
        if (QApplication::activeModalWidget())
            return QStringLiteral("the About dialog stayed open after OK");
        return {};
    default:
        log(QStringLiteral("File > the separator"));
        // Nothing is checked here; afterAction in step still judges the window.
        form.mnuFile[4]->trigger();
        return {};
    }
}
