/*
 * Builds the Street menu into the main window's menu bar, plus a separate building menu for the
 * map that shares several of its actions. setupUi must run first, because it creates every pointer
 * the other two methods use, and it ends by hiding the detail items until showDetailItems(true) is
 * called. setDetailLabels replaces the per-detail Reroll items in both menus together, so the two
 * menus always offer the same list.
 */
#include "streetmenu.h"

#include "map/mapimage.h"
#include "menuitem.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace ui {

void StreetMenu::setupUi(QMainWindow &window, QMenu &before)
{
    // Menus are parented to the window, so they live as long as it does.
    menu = new QMenu(QStringLiteral("&Street"), &window);
    menu->setObjectName(QStringLiteral("mnuStreetH"));
    // Inserting before the given menu's action places Street just left of it in the bar.
    window.menuBar()->insertMenu(before.menuAction(), menu);

    undo = AddMenuItem(*menu, QStringLiteral("&Undo"), "mnuStreetUndo",
                       {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    redo = AddMenuItem(
        *menu, QStringLiteral("&Redo"), "mnuStreetRedo",
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    menu->addSeparator();
    openStreet = AddMenuItem(*menu, QStringLiteral("&Open Street..."), "mnuStreetOpen",
                             {QKeySequence(Qt::CTRL | Qt::Key_O)});
    reopenLastStreet =
        AddMenuItem(*menu, QStringLiteral("Reopen &Last Street"), "mnuStreetReopenLast");
    streetNumber = AddMenuItem(*menu, QStringLiteral("Street &Number..."), "mnuStreetNumber");
    menu->addSeparator();
    rerollBuilding = AddMenuItem(*menu, QStringLiteral("Re&roll Building"), "mnuStreetReroll");
    keepBuilding = AddMenuItem(*menu, QStringLiteral("&Keep Building"), "mnuStreetKeep");
    // Because the building menu adds this same action, its check mark shows in both menus.
    keepBuilding->setCheckable(true);
    rerollDetails = AddMenuItem(*menu, QStringLiteral("Reroll De&tails"), "mnuStreetRerollDetails");
    rerollDetail = menu->addMenu(QStringLiteral("Reroll Det&ail"));
    rerollDetail->setObjectName(QStringLiteral("mnuStreetRerollDetail"));
    addBuilding = menu->addMenu(QStringLiteral("Add &Building"));
    addBuilding->setObjectName(QStringLiteral("mnuStreetAddBuilding"));
    // BuildingKinds() is indexed up to the array's size, so it must hold at least
    // kBuildingKindCount kinds. The leading ampersand makes each name's first letter its access
    // key.
    for (std::size_t at = 0; at < addKinds.size(); ++at) {
        const street::BuildingKind &kind = street::BuildingKinds()[at];
        const QString name = QString::fromLatin1(kind.name.data(), kind.name.size());
        addKinds[at] = addBuilding->addAction(QLatin1Char('&') + name);
        addKinds[at]->setObjectName(QStringLiteral("mnuStreetAdd") + name);
    }
    menu->addSeparator();
    printWithMap =
        AddMenuItem(*menu, QStringLiteral("Print Street with &Map..."), "mnuStreetPrintWithMap");
    exportPdf =
        AddMenuItem(*menu, QStringLiteral("Export Street as P&DF..."), "mnuStreetExportPdf");
    exportMapPicture = menu->addMenu(QStringLiteral("Export Map &Picture"));
    exportMapPicture->setObjectName(QStringLiteral("mnuStreetExportMapPicture"));
    // Scales run from 1 to the array's size, and each label shows the resulting picture size; at
    // scale 2 it is kWidth * 2 by kHeight * 2. Object names run from mnuStreetMapPicture1 upwards.
    for (int scale = 1; scale <= static_cast<int>(mapPictureScales.size()); ++scale) {
        mapPictureScales[scale - 1] =
            exportMapPicture->addAction(QStringLiteral("At &%1\u00d7 (%2 \u00d7 %3)...")
                                            .arg(scale)
                                            .arg(MapImage::kWidth * scale)
                                            .arg(MapImage::kHeight * scale));
        mapPictureScales[scale - 1]->setObjectName(
            QStringLiteral("mnuStreetMapPicture%1").arg(scale));
    }
    printWho = AddMenuItem(*menu, QStringLiteral("Print W&ho's Who..."), "mnuStreetPrintWho");
    exportWho = AddMenuItem(*menu, QStringLiteral("Export &Who's Who..."), "mnuStreetExportWho");
    exportMarkdown = AddMenuItem(*menu, QStringLiteral("Export Street as Mar&kdown..."),
                                 "mnuStreetExportMarkdown");
    exportForTabletop = AddMenuItem(*menu, QStringLiteral("Export for &Virtual Tabletop..."),
                                    "mnuStreetExportTabletop");
    menu->addSeparator();
    checkDataFile =
        AddMenuItem(*menu, QStringLiteral("&Check Data File..."), "mnuStreetCheckDataFile");
    editDataFile =
        AddMenuItem(*menu, QStringLiteral("&Edit Data File..."), "mnuStreetEditDataFile");
    recentDataFiles = menu->addMenu(QStringLiteral("Recent Data &Files"));
    recentDataFiles->setObjectName(QStringLiteral("mnuStreetRecentDataFiles"));

    // This menu has no title and is not in the menu bar. It reuses the Street menu's QAction
    // objects, so enabling, checking or hiding one changes both places.
    buildingMenu = new QMenu(&window);
    buildingMenu->setObjectName(QStringLiteral("mnuBuilding"));
    buildingMenu->addAction(rerollBuilding);
    buildingMenu->addAction(keepBuilding);
    // The separator's action is kept so that showDetailItems can hide it along with the details.
    buildingMenuDetails = buildingMenu->addSeparator();
    buildingMenu->addAction(rerollDetails);
    showDetailItems(false);
}

// Hides Reroll Details, the Reroll Detail submenu entry and the building menu's separator; the
// per-label items come and go only through setDetailLabels.
void StreetMenu::showDetailItems(bool shown)
{
    rerollDetails->setVisible(shown);
    rerollDetail->menuAction()->setVisible(shown);
    buildingMenuDetails->setVisible(shown);
}

std::vector<QAction *> StreetMenu::setDetailLabels(const QStringList &labels)
{
    // Each old item is removed from both menus it was added to. It is deleted later rather than
    // now, because a triggered item's handler may be the caller.
    for (QAction *item : m_detailItems) {
        rerollDetail->removeAction(item);
        buildingMenu->removeAction(item);
        item->deleteLater(); // it may be the item being triggered
    }
    m_detailItems.clear();
    // Stored so that detailLabels() returns the labels the current items were made from.
    m_detailLabels = labels;
    for (const QString &label : labels) {
        // An "&" of the label is shown, not taken for an access key.
        QAction *item = rerollDetail->addAction(
            QStringLiteral("Reroll %1").arg(QString(label).replace(u'&', QStringLiteral("&&"))));
        // The same action is appended to the building menu, after Reroll Details, in label order.
        buildingMenu->addAction(item);
        m_detailItems.push_back(item);
    }
    // The caller receives the new item pointers to connect; the old ones are no longer valid once
    // deleted.
    return m_detailItems;
}

} // namespace ui
