#include "windowinvariants.h"

#include "map/iconsheet.h"
#include "map/mapimage.h"
#include "street/failure.h"
#include "street/iconclass.h"
#include "street/locationcell.h"
#include "street/numbers.h"
#include "tests/support/windowfixture.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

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

// The whole record, for a report on a record that should have stayed as it was.
QString DescribeFully(int index, const street::BuildingRecord &record)
{
    return QStringLiteral("building %1 (%2 at %3, %4, notes %5)")
        .arg(index)
        .arg(Quoted(record.Type), Quoted(record.Location), Quoted(record.Description),
             Quoted(record.Notes));
}

bool SamePlace(const street::BuildingRecord &left, const street::BuildingRecord &right)
{
    return left.Location == right.Location && left.Type == right.Type;
}

// The last index of a street for a count box text, as the program works it out; nothing when the
// text gives none.
std::optional<int> LastIndexFor(const QString &countText)
{
    try {
        return street::RoundToInt16(street::ParseNumber(countText.toStdString()) - 1);
    } catch (const street::Failure &) {
        return std::nullopt;
    }
}

} // namespace

WindowInvariants::WindowInvariants(WindowFixture &fixture, const IconSheet &icons)
    : m_fixture(fixture), m_icons(icons)
{
}

QString WindowInvariants::adoptStartUpStreet()
{
    // Counted as a generation that just ended, with a report when start-up showed one.
    beforeAction();
    m_before.messages = 0;
    --m_generationsBefore;
    const QString problem = updatePlacements(streetLastIndex(), false);
    ++m_generationsBefore;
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

int WindowInvariants::generations() const
{
    return static_cast<int>(m_fixture.street().generationsStarted() - m_generationsBefore);
}

bool WindowInvariants::editing() const
{
    return m_fixture.window->buildingDetails().isEditing();
}

QStringList WindowInvariants::boxes() const
{
    const ui::MainWindowForm &form = m_fixture.form();
    return {form.txtType->toPlainText(), form.txtLocation->toPlainText(),
            form.txtDesc->toPlainText(), form.txtNotes->toPlainText()};
}

qsizetype WindowInvariants::newMessages() const
{
    return m_fixture.messages.shown().size() - m_before.messages;
}

void WindowInvariants::beforeAction()
{
    m_before = {m_fixture.street().buildings(),
                m_fixture.street().mapCells(),
                m_fixture.street().state().Kept,
                m_fixture.form().txtShops->text(),
                boxes(),
                editing(),
                m_fixture.messages.shown().size(),
                m_fixture.window->buildingDetails().SelectedBuilding,
                m_fixture.form().txtNotes->toPlainText().toStdString()};
    m_generationsBefore = m_fixture.street().generationsStarted();
}

street::BuildingRecord WindowInvariants::shownBefore(int index) const
{
    street::BuildingRecord shown = m_before.buildings[index];
    if (m_before.editing && index == m_before.edited)
        shown.Notes = m_before.typed;
    return shown;
}

std::vector<int> WindowInvariants::keptBefore() const
{
    std::vector<int> kept;
    for (int index = 0; index < street::kBuildingSlots; ++index)
        if (m_before.kept[index])
            kept.push_back(index);
    return kept;
}

bool WindowInvariants::keptGathered() const
{
    const auto &now = m_fixture.street().state().Kept;
    const std::size_t count = keptBefore().size();
    for (std::size_t index = 0; index < now.size(); ++index)
        if (now[index] != (index < count))
            return false;
    return true;
}

QString WindowInvariants::afterAction(const ActionFacts &facts)
{
    const std::optional<int> last = streetLastIndex();
    if (facts.generations && generations() != *facts.generations)
        return QStringLiteral("%1 generations ran, expected %2")
            .arg(generations())
            .arg(*facts.generations);
    // A building moved or rerolled by hand is vouched for where it stands now, as before. A record
    // beyond the street holds no lot: a building moved onto its cell takes it.
    for (int index = 0; facts.reshaped && index < street::kBuildingSlots; ++index) {
        const street::BuildingRecord &record = m_fixture.street().buildings()[index];
        const std::optional<street::MapCell> cell = street::CellOfLocation(record.Location);
        if (!m_placed[index] || !cell)
            continue;
        if (!SamePlace(record, m_before.buildings[index]))
            m_placed[index] = Placement{record.Location, record.Type};
        else if ((!last || index > *last) &&
                 m_fixture.street().mapCells()[cell->column][cell->row] !=
                     m_before.cells[cell->column][cell->row])
            m_placed[index].reset();
    }
    // A street brought back by undo may be one a failed generation left half made.
    if (facts.restored)
        m_placed = {};
    const bool keptMayChange = generations() > 0 || facts.keeping || facts.restored;
    if (!keptMayChange && m_fixture.street().state().Kept != m_before.kept)
        return QStringLiteral("the kept buildings changed without Keep, Undo or a generation");
    for (QString problem :
         {checkMessages(), checkWindow(),
          facts.reshaped || facts.restored ? QString() : checkRecordsKept(facts, last),
          updatePlacements(last, facts.overlapping), checkPlacements(), checkPicture(),
          checkBoxes(facts, last)})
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
    if (editing() != (pointer == Qt::IBeamCursor))
        return editing() ? QStringLiteral("editing notes without the I-beam pointer")
                         : QStringLiteral("the I-beam pointer while no notes are edited");
    const int ward = m_fixture.street().currentWard();
    if (ward < 0 || ward >= ui::MainWindowForm::kWardCount ||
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
// them. A generation stores the notes being written before it starts, also those of a building
// the count box has since left beyond the street.
QString WindowInvariants::checkRecordsKept(const ActionFacts &facts,
                                           std::optional<int> lastIndex) const
{
    const street::Street &street = m_fixture.street();
    if (generations() == 0 && street.mapCells() != m_before.cells)
        return QStringLiteral("MapCells changed without a generation");
    for (int index = 0; index < street::kBuildingSlots; ++index) {
        const street::BuildingRecord &now = street.buildings()[index];
        const street::BuildingRecord &before = m_before.buildings[index];
        if (now == before)
            continue;
        if (generations() > 0) {
            if (!facts.overlapping && (!lastIndex || index > *lastIndex) &&
                now != shownBefore(index))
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
    if (generations() == 0)
        return {};
    const bool clean = newMessages() == 0;
    const bool cellsChanged = street.mapCells() != m_before.cells;
    // Each entry as it was before the generation, the kept buildings moved to the front first.
    street::BuildingList before = m_before.buildings;
    std::array<std::optional<Placement>, street::kBuildingSlots> placedBefore = m_placed;
    const std::vector<int> kept = keptBefore();
    const bool gathered = !overlapping && keptGathered();
    for (std::size_t slot = 0; gathered && slot < kept.size(); ++slot) {
        before[slot] = m_before.buildings[kept[slot]];
        placedBefore[slot] = m_placed[kept[slot]];
    }
    for (int index = 0; index < street::kBuildingSlots; ++index) {
        const street::BuildingRecord &record = street.buildings()[index];
        const bool unchanged = SamePlace(record, before[index]);
        const bool wasPlaced = placedBefore[index] && unchanged;
        const bool inStreet = lastIndex && index <= *lastIndex;
        bool placed = false;
        if (!street::CellOfLocation(record.Location))
            placed = false;
        else if (inStreet && overlapping)
            placed = clean; // the last placement ran over the whole street, after every yield
        else if (gathered && index < static_cast<int>(kept.size()))
            placed = clean || (wasPlaced && !cellsChanged); // drawn only after a whole decode
        else if (inStreet)
            placed = clean || !unchanged || wasPlaced;
        else
            placed = wasPlaced && !cellsChanged && !overlapping;
        m_placed[index] = placed ? std::optional<Placement>(Placement{record.Location, record.Type})
                                 : std::nullopt;
    }
    return clean && lastIndex ? checkCleanStreet(*lastIndex, overlapping) : QString();
}

// The whole street placed: the kept buildings where they stood, whatever the base map has there,
// the others on free lots of the base map that no kept building holds, and every other cell as
// the base map has it. A generation that another one overlapped may leave the inner one's icons
// in the columns decoded before it ran, and a load in between changes the base map half-way:
// then only the placing of the whole street is certain.
QString WindowInvariants::checkCleanStreet(int lastIndex, bool overlapping) const
{
    if (!overlapping)
        if (const QString problem = checkKeptStreet(lastIndex); !problem.isEmpty())
            return problem;
    const street::Street &street = m_fixture.street();
    const int kept = overlapping ? 0 : static_cast<int>(keptBefore().size());
    street::CellGrid expected{};
    for (int column = 0; column < street::kMapColumns; ++column)
        for (int row = 0; row < street::kMapRows; ++row)
            expected[column][row] = static_cast<std::int16_t>(
                static_cast<unsigned char>(street.mapRows()[row][column]) - 'A');
    std::array<std::array<bool, street::kMapRows>, street::kMapColumns> keptLots{};
    for (int index = 0; index <= lastIndex && index < street::kBuildingSlots; ++index) {
        const street::BuildingRecord &record = street.buildings()[index];
        const std::optional<street::MapCell> cell = street::CellOfLocation(record.Location);
        if (!cell)
            return QStringLiteral("a generation without a report left %1 unplaced")
                .arg(Describe(index, record));
        if (overlapping)
            continue;
        const std::int16_t icon = street::IconCodeForType(record.Type);
        if (index < kept) {
            expected[cell->column][cell->row] = icon;
            keptLots[cell->column][cell->row] = true;
            continue;
        }
        if (street.mapRows()[cell->row][cell->column] != 'K')
            return QStringLiteral("%1 stands on the base map's '%2', not on a free lot")
                .arg(Describe(index, record))
                .arg(QChar::fromLatin1(street.mapRows()[cell->row][cell->column]));
        if (keptLots[cell->column][cell->row])
            return QStringLiteral("%1 stands on the lot of a kept building")
                .arg(Describe(index, record));
        if (icon == street::kFreeLot)
            continue;
        if (expected[cell->column][cell->row] != street::kFreeLot)
            return QStringLiteral("%1 shares its lot with another building")
                .arg(Describe(index, record));
        expected[cell->column][cell->row] = icon;
    }
    for (int column = 0; !overlapping && column < street::kMapColumns; ++column)
        for (int row = 0; row < street::kMapRows; ++row)
            if (street.mapCells()[column][row] != expected[column][row])
                return QStringLiteral("after a generation without a report cell %1 holds %2, not "
                                      "%3 of the base map with the street's buildings on it")
                    .arg(QString::fromStdString(street::LocationCode(column, row)))
                    .arg(street.mapCells()[column][row])
                    .arg(expected[column][row]);
    const QImage &picture = m_fixture.window->mapImage().image();
    if (QGuiApplication::clipboard()->image().convertToFormat(picture.format()) != picture)
        return QStringLiteral("after a generation without a report the clipboard does not hold "
                              "the map picture");
    return {};
}

// The kept buildings stay exactly as they were, first in their old order and still kept. The
// street holds as many buildings as the count box asked for, or all the kept ones when there are
// more, and then the count box says how many.
QString WindowInvariants::checkKeptStreet(int lastIndex) const
{
    const street::Street &street = m_fixture.street();
    const std::vector<int> kept = keptBefore();
    const int keptCount = static_cast<int>(kept.size());
    if (!keptGathered())
        return QStringLiteral("after a generation the %1 kept buildings are not the first ones")
            .arg(keptCount);
    for (int slot = 0; slot < keptCount; ++slot)
        if (street.buildings()[slot] != shownBefore(kept[slot]))
            return QStringLiteral("kept %1 became %2")
                .arg(DescribeFully(kept[slot], shownBefore(kept[slot])),
                     DescribeFully(slot, street.buildings()[slot]));
    const std::optional<int> askedLast = LastIndexFor(m_before.countText);
    if (!askedLast)
        return QStringLiteral("a generation without a report ran with the count box at %1")
            .arg(m_before.countText);
    const int asked = *askedLast + 1;
    if (lastIndex + 1 != std::max(asked, keptCount))
        return QStringLiteral("the street has %1 buildings with %2 asked for and %3 kept")
            .arg(lastIndex + 1)
            .arg(asked)
            .arg(keptCount);
    const QString countText = m_fixture.form().txtShops->text();
    const QString expected = keptCount > asked ? QString::number(keptCount) : m_before.countText;
    if (countText != expected)
        return QStringLiteral("with %1 asked for and %2 kept the count box shows \"%3\", not "
                              "\"%4\"")
            .arg(asked)
            .arg(keptCount)
            .arg(countText, expected);
    return {};
}

QString WindowInvariants::checkPlacements() const
{
    const street::Street &street = m_fixture.street();
    for (int index = 0; index < street::kBuildingSlots; ++index) {
        if (!m_placed[index])
            continue;
        const std::optional<street::MapCell> cell =
            street::CellOfLocation(m_placed[index]->location);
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
