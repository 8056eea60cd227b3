#pragma once

#include "streetmapwidget.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace street {
class Street;
}

namespace ui {

class BuildingDetails;
class StreetSession;
struct MainWindowForm;
struct StreetMenu;

// The map's own commands on the building shown or dragged: Reroll Building, Keep Building,
// Reroll Details and the reroll of one detail, a move by drag and the building's menu, each a
// step of undo; and what the map asks of the street to mark kept buildings and to name a cell to
// screen readers.
class MapEditing {
public:
    // `storeNotes` is the click on the map that stores the notes being written.
    MapEditing(MainWindowForm &form, street::Street &street, BuildingDetails &details,
               StreetMenu &menu, StreetSession &session, std::function<void()> storeNotes);

    void mnuStreetReroll_Click();
    void mnuStreetKeep_Click();
    void mnuStreetRerollDetails_Click();
    // Rerolls the shown building's detail of `label`, the step named after it ("Reroll Owner");
    // a label the data file in use does not draw is left alone, no step.
    void mnuStreetRerollDetail_Click(const QString &label);
    void picStreetMap_Dragged(std::optional<QPoint> from, std::optional<QPoint> to);
    void picStreetMap_Menu(QPoint cell, QPoint globalPos);
    // Enables the building items for the building the building details shows, ticks Keep, and
    // offers a reroll of each label of its details that the data file in use draws, when the
    // street has details.
    void updateBuildingItems();

    bool keepsBuildings() const;
    std::vector<StreetMapWidget::BuildingCell> buildingCells();
    // What a screen reader says of a cell of the map.
    QString describeCell(int column, int row);

private:
    // The building of the street standing on `cell`, first in the street's order.
    std::optional<int> buildingAt(QPoint cell);
    // Runs `reroll` on the building shown as a step named `step`, from a fresh number, and
    // shows the building again.
    template <typename Reroll> void rerollShown(const std::string &step, Reroll &&reroll);
    void updateDetailItems(const std::optional<int> &index, bool usable);
    // The labels of building `index`'s details that the data file in use draws anew.
    QStringList redrawableLabels(int index) const;

    MainWindowForm &m_form;
    street::Street &m_street;
    BuildingDetails &m_details;
    StreetMenu &m_menu;
    StreetSession &m_session;
    std::function<void()> m_storeNotes;
};

} // namespace ui
