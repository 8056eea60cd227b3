#include "windowinvariants.h"

#include "map/iconsheet.h"
#include "map/mapimage.h"
#include "street/failure.h"
#include "street/iconclass.h"
#include "street/numbers.h"
#include "tests/ui/windowfixture.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <cmath>
#include <cstring>

namespace {

struct Cell {
    int column;
    int row;
};

std::optional<Cell> CellOf(const std::string &location)
{
    if (location.size() != 2 || location[0] < 'A' || location[0] >= 'A' + street::kMapColumns ||
        location[1] < 'A' || location[1] >= 'A' + street::kMapRows)
        return std::nullopt;
    return Cell{location[0] - 'A', location[1] - 'A'};
}

QString Quoted(const std::string &text)
{
    return QLatin1Char('"') + QString::fromStdString(text) + QLatin1Char('"');
}

QString Describe(int index, const street::BuildingRecord &record)
{
    return QStringLiteral("building %1 (%2 at %3)")
        .arg(index)
        .arg(Quoted(record.Type), Quoted(record.Location));
}

QStringList BoxesOf(const street::BuildingRecord &record)
{
    return {QString::fromStdString(record.Type), QString::fromStdString(record.Location),
            QString::fromStdString(record.Description), QString::fromStdString(record.Notes)};
}

const QStringList kEmptyBoxes = {QString(), QString(), QString(), QString()};

bool SamePlace(const street::BuildingRecord &left, const street::BuildingRecord &right)
{
    return left.Location == right.Location && left.Type == right.Type;
}

} // namespace

WindowInvariants::WindowInvariants(WindowFixture &fixture, const IconSheet &icons)
    : m_fixture(fixture), m_icons(icons)
{
    // A generation is the only thing that shows the hourglass; seeing it is seeing one start.
    m_fixture.window->installEventFilter(this);
}

WindowInvariants::~WindowInvariants()
{
    m_fixture.window->removeEventFilter(this);
}

QString WindowInvariants::adoptStartUpStreet()
{
    // Counted as a generation that just ended, with a report when start-up showed one.
    beforeAction();
    m_before.messages = 0;
    m_generations = 1;
    const QString problem = updatePlacements(streetLastIndex(), false);
    m_generations = 0;
    return problem.isEmpty() ? checkPicture() : problem;
}

std::optional<int> WindowInvariants::streetLastIndex() const
{
    try {
        return m_fixture.street().LastBuildingIndex();
    } catch (const street::Failure &) {
        return std::nullopt; // a count so far below zero that no index can be formed
    }
}

bool WindowInvariants::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_fixture.window.get() && event->type() == QEvent::CursorChange) {
        const bool busy = m_fixture.window->cursor().shape() == Qt::WaitCursor;
        if (busy && !m_busy)
            ++m_generations;
        m_busy = busy;
    }
    return false;
}

bool WindowInvariants::editing() const
{
    return m_fixture.window->cursor().shape() == Qt::IBeamCursor;
}

QStringList WindowInvariants::boxes() const
{
    const MainWindowForm &form = m_fixture.form();
    return {form.txtType->toPlainText(), form.txtLocation->toPlainText(),
            form.txtDesc->toPlainText(), form.txtNotes->toPlainText()};
}

qsizetype WindowInvariants::newMessages() const
{
    return m_fixture.messages.shown().size() - m_before.messages;
}

void WindowInvariants::beforeAction()
{
    m_before = {m_fixture.street().buildings(), m_fixture.street().mapCells(), boxes(), editing(),
                m_fixture.messages.shown().size()};
    m_generations = 0;
}

QString WindowInvariants::afterAction(const ActionFacts &facts)
{
    const std::optional<int> last = streetLastIndex();
    if (facts.generations && m_generations != *facts.generations)
        return QStringLiteral("%1 generations ran, expected %2")
            .arg(m_generations)
            .arg(*facts.generations);
    // A building moved or rerolled by hand is vouched for where it stands now, as before.
    for (int index = 0; facts.reshaped && index < street::kBuildingSlots; ++index) {
        const street::BuildingRecord &record = m_fixture.street().buildings()[index];
        if (m_placed[index] && !SamePlace(record, m_before.buildings[index]))
            m_placed[index] = Placement{record.Location, record.Type};
    }
    for (QString problem : {checkMessages(), checkWindow(),
                            facts.reshaped ? QString() : checkRecordsKept(facts, last),
                            updatePlacements(last, facts.overlapping), checkPlacements(),
                            checkPicture(), checkBoxes(facts, last)})
        if (!problem.isEmpty())
            return problem;
    return {};
}

QString WindowInvariants::checkMessages() const
{
    // The traps' three shapes, and the one message of the building details.
    static const QRegularExpression kReport(
        QStringLiteral(R"(^Error(: .+ has occured(\.| in BuildMap\.)| [^:].* has occured)$)"),
        QRegularExpression::DotMatchesEverythingOption);
    const auto &shown = m_fixture.messages.shown();
    for (qsizetype index = m_before.messages; index < shown.size(); ++index) {
        const platform::FakeMessageBoxes::Shown &message = shown[index];
        const bool companion = message.text == QStringLiteral("Orvane cannot find Karvo Mervick.");
        const bool report = kReport.match(message.text).hasMatch();
        if (!companion && !report)
            return QStringLiteral("a message of no known shape: ") + message.text;
        if (message.icon !=
            (companion ? platform::MessageIcon::Exclamation : platform::MessageIcon::None))
            return QStringLiteral("a message with the wrong icon: ") + message.text;
        if (message.parent != m_fixture.window.get())
            return QStringLiteral("a message not owned by the window: ") + message.text;
    }
    return {};
}

QString WindowInvariants::checkWindow() const
{
    const Qt::CursorShape pointer = m_fixture.window->cursor().shape();
    if (pointer == Qt::WaitCursor)
        return QStringLiteral("the pointer was left as the hourglass");
    if (pointer != Qt::ArrowCursor && pointer != Qt::IBeamCursor)
        return QStringLiteral("the pointer has shape %1").arg(pointer);
    if (editing() && !m_fixture.form().txtNotes->isEnabled())
        return QStringLiteral("editing notes with the notes box disabled");
    const int ward = m_fixture.street().currentWard();
    if (ward < 0 || ward >= MainWindowForm::kWardCount ||
        !m_fixture.form().optWard[static_cast<std::size_t>(ward)]->isChecked())
        return QStringLiteral("CurrentWard %1 is not the chosen ward option").arg(ward);
    const int selected = m_fixture.window->buildingDetails().SelectedBuilding;
    if (selected < 0 || selected >= street::kBuildingSlots)
        return QStringLiteral("SelectedBuilding is %1").arg(selected);
    const double count = street::ParseNumber(m_fixture.form().txtShops->text().toStdString());
    if (!(count <= 30))
        return QStringLiteral("the count box holds %1").arg(m_fixture.form().txtShops->text());
    const street::CellGrid &cells = m_fixture.street().mapCells();
    for (int column = 0; column <= street::kMapColumns; ++column)
        for (int row = 0; row <= street::kMapRows; ++row)
            if ((column == street::kMapColumns || row == street::kMapRows) &&
                cells[column][row] != 0)
                return QStringLiteral("MapCells (%1, %2), outside the map, holds %3")
                    .arg(column)
                    .arg(row)
                    .arg(cells[column][row]);
    return {};
}

// Only a generation changes the map and the records, and it changes only the street's records;
// without one, only the notes of the building being edited may change, by the click that stores
// them.
QString WindowInvariants::checkRecordsKept(const ActionFacts &facts,
                                           std::optional<int> lastIndex) const
{
    const street::Street &street = m_fixture.street();
    if (m_generations == 0 && street.mapCells() != m_before.cells)
        return QStringLiteral("MapCells changed without a generation");
    for (int index = 0; index < street::kBuildingSlots; ++index) {
        const street::BuildingRecord &now = street.buildings()[index];
        const street::BuildingRecord &before = m_before.buildings[index];
        if (now == before)
            continue;
        if (m_generations > 0) {
            if (!facts.overlapping && (!lastIndex || index > *lastIndex))
                return QStringLiteral("a generation changed %1, beyond the street")
                    .arg(Describe(index, now));
            continue;
        }
        const bool storedNotes = m_before.editing && !facts.typedNotes &&
                                 index == m_fixture.window->buildingDetails().SelectedBuilding &&
                                 now.Location == before.Location && now.Type == before.Type &&
                                 now.Description == before.Description;
        if (!storedNotes)
            return QStringLiteral("%1 changed without a generation (was %2)")
                .arg(Describe(index, now), Describe(index, before));
    }
    return {};
}

// After a generation that gave no report every building of the street stands on its lot. After
// one that reported, only buildings it placed, and untouched ones on an untouched map, can be
// vouched for: a failure before placement leaves older records over the same map, and one in
// the middle of decoding leaves a map of mixed streets.
QString WindowInvariants::updatePlacements(std::optional<int> lastIndex, bool overlapping)
{
    const street::Street &street = m_fixture.street();
    if (m_generations == 0)
        return {};
    const bool clean = newMessages() == 0;
    const bool cellsChanged = street.mapCells() != m_before.cells;
    for (int index = 0; index < street::kBuildingSlots; ++index) {
        const street::BuildingRecord &record = street.buildings()[index];
        const bool unchanged = SamePlace(record, m_before.buildings[index]);
        const bool wasPlaced = m_placed[index] && unchanged;
        const bool inStreet = lastIndex && index <= *lastIndex;
        bool placed = false;
        if (!CellOf(record.Location))
            placed = false;
        else if (inStreet && overlapping)
            placed = clean; // the last placement ran over the whole street, after every yield
        else if (inStreet)
            placed = clean || !unchanged || wasPlaced;
        else
            placed = wasPlaced && !cellsChanged && !overlapping;
        m_placed[index] = placed ? std::optional<Placement>(Placement{record.Location, record.Type})
                                 : std::nullopt;
    }
    return clean && lastIndex ? checkCleanStreet(*lastIndex, overlapping) : QString();
}

// The whole street placed on free lots of the base map, and every other cell as the base map has
// it. A generation that another one overlapped may leave the inner one's icons in the columns
// decoded before it ran, and a load in between changes the base map half-way: then only the
// placing of the whole street is certain.
QString WindowInvariants::checkCleanStreet(int lastIndex, bool overlapping) const
{
    const street::Street &street = m_fixture.street();
    street::CellGrid expected{};
    for (int column = 0; column < street::kMapColumns; ++column)
        for (int row = 0; row < street::kMapRows; ++row)
            expected[column][row] = static_cast<std::int16_t>(
                static_cast<unsigned char>(street.mapRows()[row][column]) - 'A');
    for (int index = 0; index <= lastIndex && index < street::kBuildingSlots; ++index) {
        const street::BuildingRecord &record = street.buildings()[index];
        const std::optional<Cell> cell = CellOf(record.Location);
        if (!cell)
            return QStringLiteral("a generation without a report left %1 unplaced")
                .arg(Describe(index, record));
        if (overlapping)
            continue;
        if (street.mapRows()[cell->row][cell->column] != 'K')
            return QStringLiteral("%1 stands on the base map's '%2', not on a free lot")
                .arg(Describe(index, record))
                .arg(QChar::fromLatin1(street.mapRows()[cell->row][cell->column]));
        const std::int16_t icon = street::IconCodeForType(record.Type);
        if (icon == street::kFreeLot)
            continue;
        if (expected[cell->column][cell->row] != street::kFreeLot)
            return QStringLiteral("%1 shares its lot with another building")
                .arg(Describe(index, record));
        expected[cell->column][cell->row] = icon;
    }
    if (!overlapping && street.mapCells() != expected)
        return QStringLiteral("after a generation without a report MapCells is not the base map "
                              "with the street's buildings on it");
    const QImage &picture = m_fixture.window->mapImage().image();
    if (QGuiApplication::clipboard()->image().convertToFormat(picture.format()) != picture)
        return QStringLiteral("after a generation without a report the clipboard does not hold "
                              "the map picture");
    return {};
}

QString WindowInvariants::checkPlacements() const
{
    const street::Street &street = m_fixture.street();
    for (int index = 0; index < street::kBuildingSlots; ++index) {
        if (!m_placed[index])
            continue;
        const std::optional<Cell> cell = CellOf(m_placed[index]->location);
        const std::int16_t icon = street::IconCodeForType(m_placed[index]->type);
        if (icon == street::kFreeLot)
            continue;
        const std::int16_t shown = street.mapCells()[cell->column][cell->row];
        if (shown != icon)
            return QStringLiteral("%1 should show icon %2 but its cell holds %3")
                .arg(Describe(index, street.buildings()[index]))
                .arg(icon)
                .arg(shown);
    }
    return {};
}

// Every drawing runs over the whole map, so once MapCells holds only valid codes the picture
// shows them; only a failed decode, which leaves a bad code behind, stops a drawing half-way.
QString WindowInvariants::checkPicture() const
{
    const street::CellGrid &cells = m_fixture.street().mapCells();
    for (int column = 0; column < street::kMapColumns; ++column)
        for (int row = 0; row < street::kMapRows; ++row)
            if (cells[column][row] < 0 || cells[column][row] >= street::kIconCount)
                return {};
    const QImage &picture = m_fixture.window->mapImage().image();
    for (int column = 0; column < street::kMapColumns; ++column) {
        for (int row = 0; row < street::kMapRows; ++row) {
            const QImage &icon = m_icons.icon(cells[column][row]);
            const int left = column * street::kCellSize;
            const int width = std::min(street::kCellSize, MapImage::kWidth - left);
            for (int y = 0;
                 y < street::kCellSize && row * street::kCellSize + y < MapImage::kHeight; ++y) {
                const auto *shown = reinterpret_cast<const QRgb *>(
                                        picture.constScanLine(row * street::kCellSize + y)) +
                                    left;
                const auto *wanted = reinterpret_cast<const QRgb *>(icon.constScanLine(y));
                if (std::memcmp(shown, wanted, sizeof(QRgb) * width) != 0)
                    return QStringLiteral("the map picture at cell (%1, %2) is not icon %3")
                        .arg(column)
                        .arg(row)
                        .arg(cells[column][row]);
            }
        }
    }
    return {};
}

// What a hover at `position` shows: the first record of the street on that cell, which becomes
// the selected building, or nothing; with no street to scan, what the boxes showed before.
WindowInvariants::Hover WindowInvariants::hoverResult(QPointF position,
                                                      std::optional<int> lastIndex) const
{
    if (!lastIndex || *lastIndex < 0)
        return {m_before.boxes, std::nullopt};
    const double column = std::floor(position.x() / street::kCellSize);
    const double row = std::floor(position.y() / street::kCellSize);
    if (column < 0 || column >= street::kMapColumns || row < 0 || row >= street::kMapRows)
        return {kEmptyBoxes, std::nullopt};
    const std::string code = street::LocationCode(static_cast<int>(column), static_cast<int>(row));
    for (int index = 0; index <= *lastIndex && index < street::kBuildingSlots; ++index)
        if (m_fixture.street().buildings()[index].Location == code)
            return {BoxesOf(m_fixture.street().buildings()[index]), index};
    return {kEmptyBoxes, std::nullopt};
}

QString WindowInvariants::checkBoxes(const ActionFacts &facts, std::optional<int> lastIndex) const
{
    if (facts.overlapping)
        return {}; // a hover inside the generation may show a record it rewrote afterwards
    const QStringList now = boxes();
    if (facts.movedTo) {
        const Hover expected = m_before.editing ? Hover{m_before.boxes, std::nullopt}
                                                : hoverResult(*facts.movedTo, lastIndex);
        if (now != expected.boxes)
            return QStringLiteral("after the move the boxes show [%1], expected [%2]")
                .arg(now.join(QStringLiteral(" | ")), expected.boxes.join(QStringLiteral(" | ")));
        const int selected = m_fixture.window->buildingDetails().SelectedBuilding;
        if (expected.index && selected != *expected.index)
            return QStringLiteral("the pointer is over building %1 but %2 is selected")
                .arg(*expected.index)
                .arg(selected);
        return {};
    }
    if (now == m_before.boxes)
        return {};
    const bool firstThreeKept = now.mid(0, 3) == m_before.boxes.mid(0, 3);
    if (facts.typedNotes)
        return firstThreeKept ? QString() : QStringLiteral("typing notes changed the other boxes");
    if (m_before.editing && editing())
        return QStringLiteral("the boxes changed while notes were edited");
    if (now == kEmptyBoxes)
        return {};
    for (const street::BuildingRecord &record : m_fixture.street().buildings())
        if (now == BoxesOf(record))
            return {};
    return QStringLiteral("the boxes show [%1], which is no record")
        .arg(now.join(QStringLiteral(" | ")));
}
