#pragma once

#include <array>

class QAction;
class QMainWindow;
class QMenu;

namespace ui {

// The Street menu, between File and Help: the commands that keep and shape the street.
struct StreetMenu {
    // Builds the menu into the window's menu bar, before `before` (the Help menu).
    void setupUi(QMainWindow &window, QMenu &before);

    QMenu *menu = nullptr;
    QAction *undo = nullptr;
    QAction *redo = nullptr;
    QAction *openStreet = nullptr;
    QAction *reopenLastStreet = nullptr;
    QAction *streetNumber = nullptr;
    QAction *rerollBuilding = nullptr; // of the building the building details shows
    QAction *keepBuilding = nullptr;   // checkable
    QAction *printWithMap = nullptr;
    QAction *exportPdf = nullptr;
    QMenu *exportMapPicture = nullptr;
    std::array<QAction *, 4> mapPictureScales{}; // 1x to 4x
    QAction *exportMarkdown = nullptr;
    QAction *checkDataFile = nullptr;
    QMenu *buildingMenu = nullptr; // the map's menu of a building: Reroll and Keep
};

} // namespace ui
