#pragma once

#include "street/buildingkinds.h"

#include <QStringList>
#include <array>
#include <vector>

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
    QAction *rerollDetails = nullptr;  // all details of the building shown
    QMenu *rerollDetail = nullptr;     // one item per label of the building shown's details
    QMenu *addBuilding = nullptr;      // one item per kind, in the order of their pictures
    std::array<QAction *, street::kBuildingKindCount> addKinds{};
    QAction *printWho = nullptr;
    QAction *exportWho = nullptr;
    QAction *printWithMap = nullptr;
    QAction *exportPdf = nullptr;
    QMenu *exportMapPicture = nullptr;
    std::array<QAction *, 4> mapPictureScales{}; // 1x to 4x
    QAction *exportMarkdown = nullptr;
    QAction *exportForTabletop = nullptr;
    QAction *checkDataFile = nullptr;
    QAction *editDataFile = nullptr;
    QMenu *recentDataFiles = nullptr; // one item for each data file last loaded or saved
    QMenu *buildingMenu = nullptr;    // the map's menu of a building: Reroll and Keep, and details
    QAction *buildingMenuDetails = nullptr; // the line before the details in the building's menu

    // Offers the detail items, which a street without details does not show at all.
    void showDetailItems(bool shown);
    // Puts one "Reroll <label>" item per label in the Reroll Detail menu and in the building's
    // menu, in place of those there before; gives the new items, in the order of `labels`.
    std::vector<QAction *> setDetailLabels(const QStringList &labels);
    const QStringList &detailLabels() const { return m_detailLabels; }

private:
    std::vector<QAction *> m_detailItems;
    QStringList m_detailLabels;
};

} // namespace ui
