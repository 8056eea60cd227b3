/*
 * MapEditing turns clicks, drags and the building menu on the street map into changes to the
 * street. It finds the building at a map cell, describes cells in words, and keeps the building
 * and detail menu items enabled and checked to match the shown building. Each change runs only
 * when no session step is busy, a building is shown and no detail is being written. The change
 * then runs through the session under a named step, and the details boxes are refreshed
 * afterwards.
 */
#include "mapediting.h"

#include "buildingdetails.h"
#include "mainwindowform.h"
#include "street/buildingat.h"
#include "street/details.h"
#include "street/detailtables.h"
#include "street/failure.h"
#include "street/locationcell.h"
#include "street/street.h"
#include "streetmenu.h"
#include "streetsession.h"

#include <QAction>
#include <QMenu>
#include <QStringList>
#include <algorithm>
#include <utility>

namespace ui {

// `storeNotes` is called when a drag ends while notes are being written, so the drag stores them
// instead of moving anything.
MapEditing::MapEditing(MainWindowForm &form, street::Street &street, BuildingDetails &details,
                       StreetMenu &menu, StreetSession &session, std::function<void()> storeNotes)
    : m_form(form), m_street(street), m_details(details), m_menu(menu), m_session(session),
      m_storeNotes(std::move(storeNotes))
{
}

bool MapEditing::keepsBuildings() const
{
    // True when any building is marked kept; an empty Kept list gives false.
    return std::ranges::find(m_street.state().Kept, true) != m_street.state().Kept.end();
}

std::optional<int> MapEditing::buildingAt(QPoint cell)
{
    try {
        return street::BuildingAt(m_street.StreetBuildings(),
                                  street::LocationCode(cell.x(), cell.y()));
    } catch (const street::Failure &) {
        return std::nullopt; // a count box no street can have: no building to find
    }
}

std::vector<StreetMapWidget::BuildingCell> MapEditing::buildingCells()
{
    std::vector<StreetMapWidget::BuildingCell> cells;
    try {
        const std::span<const street::BuildingRecord> shown = m_street.StreetBuildings();
        // The position in StreetBuildings indexes Kept too; a building whose location has no map
        // cell is left out.
        for (std::size_t index = 0; index < shown.size(); ++index) {
            if (const auto cell = street::CellOfLocation(shown[index].Location))
                cells.push_back({cell->column, cell->row, m_street.state().Kept[index]});
        }
    } catch (const street::Failure &) {
        // a count box no street can have: no building to show
    }
    return cells;
}

QString MapEditing::describeCell(int column, int row)
{
    const QString at = QString::fromStdString(street::LocationCode(column, row));
    // A building at the cell is described by its type, location, description and notes, with
    // "none" for empty notes. Otherwise the map's own icon at the cell chooses the wording.
    if (const std::optional<int> index = buildingAt({column, row})) {
        const street::BuildingRecord &building = m_street.buildings()[*index];
        const QString notes = QString::fromStdString(building.Notes);
        return QStringLiteral("%1 at %2: %3. Notes: %4")
            .arg(QString::fromStdString(building.Type), at,
                 QString::fromStdString(building.Description),
                 notes.isEmpty() ? QStringLiteral("none") : notes);
    }
    switch (m_street.mapCells()[column][row]) {
    case street::kStreetIcon:
        return QStringLiteral("Street at %1").arg(at);
    case street::kFreeLot:
        return QStringLiteral("Free lot at %1").arg(at);
    default:
        return QStringLiteral("Building of the map at %1").arg(at);
    }
}

void MapEditing::updateBuildingItems()
{
    const std::optional<int> index = m_details.shownBuilding();
    // The reroll and keep items act on the shown building, so they are disabled while a step runs
    // or a detail is being written.
    const bool usable = index && !m_session.isBusy() && !m_details.isEditing();
    m_menu.rerollBuilding->setEnabled(usable);
    m_menu.keepBuilding->setEnabled(usable);
    m_menu.keepBuilding->setChecked(index && m_street.state().Kept[*index]);
    updateDetailItems(index, usable);
}

void MapEditing::updateDetailItems(const std::optional<int> &index, bool usable)
{
    m_menu.showDetailItems(m_details.showsDetailsArea());
    const QStringList labels = index ? redrawableLabels(*index) : QStringList();
    // The items are rebuilt and connected only when the labels change, so an unchanged item is not
    // connected a second time; each lambda holds its own copy of the label.
    if (labels != m_menu.detailLabels()) {
        const std::vector<QAction *> items = m_menu.setDetailLabels(labels);
        for (std::size_t at = 0; at < items.size(); ++at)
            QObject::connect(items[at], &QAction::triggered, items[at],
                             [this, label = labels[at]] { mnuStreetRerollDetail_Click(label); });
    }
    m_menu.rerollDetails->setEnabled(usable && !labels.isEmpty());
    m_menu.rerollDetail->setEnabled(usable && !labels.isEmpty());
}

QStringList MapEditing::redrawableLabels(int index) const
{
    // Only the labels the data file in use draws: a street opened on another data file keeps
    // details no line of this one draws again.
    const street::BuildingRecord &building = m_street.buildings()[index];
    // The tables are read from the data file in use on every call, so the labels follow that file.
    const street::DetailTables tables(m_street.dataFilePath());
    QStringList labels;
    for (const std::string &label :
         street::RedrawableLabels(tables, building.Type, building.Details))
        labels << QString::fromStdString(label);
    return labels;
}

template <typename Reroll> void MapEditing::rerollShown(const std::string &step, Reroll &&reroll)
{
    const std::optional<int> index = m_details.shownBuilding();
    if (m_session.isBusy() || !index || m_details.isEditing())
        return;
    // After the step, the shown building is shown again so the boxes hold the rerolled values.
    m_session.run(step.c_str(), [this, index, &reroll] {
        m_session.seedNextStreet(false); // a street of its number no longer
        reroll(*index);
    });
    m_details.showBuilding(*index);
}

void MapEditing::mnuStreetReroll_Click()
{
    rerollShown("Reroll", [this](int index) { m_street.rerollBuilding(index); });
    // Only the whole-building reroll repaints the map; the detail rerolls leave it as it is.
    m_form.picStreetMap->update();
}

void MapEditing::mnuStreetRerollDetails_Click()
{
    rerollShown("Reroll Details", [this](int index) { m_street.rerollDetails(index); });
}

void MapEditing::mnuStreetRerollDetail_Click(const QString &label)
{
    // The data file may have lost the label since the menu offered it: nothing to draw, no step.
    const std::optional<int> index = m_details.shownBuilding();
    if (!index || !redrawableLabels(*index).contains(label))
        return;
    // `chosen` is captured by reference, which holds because rerollShown runs the step before
    // returning.
    const std::string chosen = label.toStdString();
    rerollShown("Reroll " + chosen,
                [this, &chosen](int index) { m_street.rerollDetail(index, chosen); });
}

void MapEditing::mnuStreetKeep_Click()
{
    const std::optional<int> index = m_details.shownBuilding();
    if (!m_session.isBusy() && index && !m_details.isEditing()) {
        // Each click flips the shown building's kept mark.
        const bool keep = !m_street.state().Kept[*index];
        m_session.run("Keep", [this, index, keep] { m_street.setKept(*index, keep); });
        m_form.picStreetMap->update();
    }
    // Runs even when nothing changed, so a triggered checkable item takes its check mark back from
    // the street's state.
    updateBuildingItems();
}

void MapEditing::picStreetMap_Dragged(std::optional<QPoint> from, std::optional<QPoint> to)
{
    // While notes are being written, a drag is the click that stores them, wherever it ends.
    if (m_details.isEditing())
        return m_storeNotes();
    // A drag missing either end, or ending on its start cell, moves nothing.
    if (!from || !to || *from == *to)
        return;
    const std::optional<int> index = buildingAt(*from);
    if (m_session.isBusy() || !index)
        return;
    m_session.run("Move", [this, index, to] { m_street.moveBuilding(*index, to->x(), to->y()); });
    // The building now at the target cell is shown, so the details follow the move.
    if (const std::optional<int> shown = buildingAt(*to))
        m_details.showBuilding(*shown);
}

void MapEditing::picStreetMap_Menu(QPoint cell, QPoint globalPos)
{
    const std::optional<int> index = buildingAt(cell);
    // The menu opens only over a building, which is shown first so its items act on it and reflect
    // its state.
    if (m_session.isBusy() || !index || m_details.isEditing())
        return;
    m_details.showBuilding(*index);
    updateBuildingItems();
    m_menu.buildingMenu->popup(globalPos);
}

} // namespace ui
