#pragma once

#include "streetmapwidget.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

namespace street {
class Street;
}

namespace ui {

class BuildingDetails;
class StreetSession;
struct MainWindowForm;
struct StreetMenu;

// The map's own commands on the building shown or dragged: Reroll Building, Keep Building, a
// move by drag and the building's menu, each a step of undo; and what the map asks of the street
// to mark kept buildings and to name a cell to screen readers.
class MapEditing {
public:
    // `storeNotes` is the click on the map that stores the notes being written.
    MapEditing(MainWindowForm &form, street::Street &street, BuildingDetails &details,
               StreetMenu &menu, StreetSession &session, std::function<void()> storeNotes);

    void mnuStreetReroll_Click();
    void mnuStreetKeep_Click();
    void picStreetMap_Dragged(std::optional<QPoint> from, std::optional<QPoint> to);
    void picStreetMap_Menu(QPoint cell, QPoint globalPos);
    // Enables the building items for the building the building details shows, and ticks Keep.
    void updateBuildingItems();

    bool keepsBuildings() const;
    std::vector<StreetMapWidget::BuildingCell> buildingCells();
    // What a screen reader says of a cell of the map.
    QString describeCell(int column, int row);

private:
    // The building of the street standing on `cell`, first in the street's order.
    std::optional<int> buildingAt(QPoint cell);

    MainWindowForm &m_form;
    street::Street &m_street;
    BuildingDetails &m_details;
    StreetMenu &m_menu;
    StreetSession &m_session;
    std::function<void()> m_storeNotes;
};

} // namespace ui
