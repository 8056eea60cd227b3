#include "streetmenu.h"

#include "map/mapimage.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace ui {

namespace {

QAction *AddItem(QMenu &menu, const QString &text, const char *name,
                 const QList<QKeySequence> &keys = {})
{
    QAction *action = menu.addAction(text);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcuts(keys);
    return action;
}

} // namespace

void StreetMenu::setupUi(QMainWindow &window, QMenu &before)
{
    menu = new QMenu(QStringLiteral("&Street"), &window);
    menu->setObjectName(QStringLiteral("mnuStreetH"));
    window.menuBar()->insertMenu(before.menuAction(), menu);

    undo = AddItem(*menu, QStringLiteral("&Undo"), "mnuStreetUndo",
                   {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    redo = AddItem(
        *menu, QStringLiteral("&Redo"), "mnuStreetRedo",
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    menu->addSeparator();
    openStreet = AddItem(*menu, QStringLiteral("&Open Street..."), "mnuStreetOpen",
                         {QKeySequence(Qt::CTRL | Qt::Key_O)});
    reopenLastStreet = AddItem(*menu, QStringLiteral("Reopen &Last Street"), "mnuStreetReopenLast");
    streetNumber = AddItem(*menu, QStringLiteral("Street &Number..."), "mnuStreetNumber");
    menu->addSeparator();
    rerollBuilding = AddItem(*menu, QStringLiteral("Re&roll Building"), "mnuStreetReroll");
    keepBuilding = AddItem(*menu, QStringLiteral("&Keep Building"), "mnuStreetKeep");
    keepBuilding->setCheckable(true);
    rerollDetails = AddItem(*menu, QStringLiteral("Reroll De&tails"), "mnuStreetRerollDetails");
    rerollDetail = menu->addMenu(QStringLiteral("Reroll Det&ail"));
    rerollDetail->setObjectName(QStringLiteral("mnuStreetRerollDetail"));
    menu->addSeparator();
    printWithMap =
        AddItem(*menu, QStringLiteral("Print Street with &Map..."), "mnuStreetPrintWithMap");
    exportPdf = AddItem(*menu, QStringLiteral("Export Street as P&DF..."), "mnuStreetExportPdf");
    exportMapPicture = menu->addMenu(QStringLiteral("Export Map &Picture"));
    exportMapPicture->setObjectName(QStringLiteral("mnuStreetExportMapPicture"));
    for (int scale = 1; scale <= static_cast<int>(mapPictureScales.size()); ++scale) {
        mapPictureScales[scale - 1] =
            exportMapPicture->addAction(QStringLiteral("At &%1\u00d7 (%2 \u00d7 %3)...")
                                            .arg(scale)
                                            .arg(MapImage::kWidth * scale)
                                            .arg(MapImage::kHeight * scale));
        mapPictureScales[scale - 1]->setObjectName(
            QStringLiteral("mnuStreetMapPicture%1").arg(scale));
    }
    exportMarkdown =
        AddItem(*menu, QStringLiteral("Export Street as Mar&kdown..."), "mnuStreetExportMarkdown");
    exportForTabletop = AddItem(*menu, QStringLiteral("Export for &Virtual Tabletop..."),
                                "mnuStreetExportTabletop");
    menu->addSeparator();
    checkDataFile = AddItem(*menu, QStringLiteral("&Check Data File..."), "mnuStreetCheckDataFile");
    editDataFile = AddItem(*menu, QStringLiteral("&Edit Data File..."), "mnuStreetEditDataFile");

    buildingMenu = new QMenu(&window);
    buildingMenu->setObjectName(QStringLiteral("mnuBuilding"));
    buildingMenu->addAction(rerollBuilding);
    buildingMenu->addAction(keepBuilding);
    buildingMenuDetails = buildingMenu->addSeparator();
    buildingMenu->addAction(rerollDetails);
    showDetailItems(false);
}

void StreetMenu::showDetailItems(bool shown)
{
    rerollDetails->setVisible(shown);
    rerollDetail->menuAction()->setVisible(shown);
    buildingMenuDetails->setVisible(shown);
}

std::vector<QAction *> StreetMenu::setDetailLabels(const QStringList &labels)
{
    for (QAction *item : m_detailItems) {
        rerollDetail->removeAction(item);
        buildingMenu->removeAction(item);
        item->deleteLater(); // it may be the item being triggered
    }
    m_detailItems.clear();
    m_detailLabels = labels;
    for (const QString &label : labels) {
        // An "&" of the label is shown, not taken for an access key.
        QAction *item = rerollDetail->addAction(
            QStringLiteral("Reroll %1").arg(QString(label).replace(u'&', QStringLiteral("&&"))));
        buildingMenu->addAction(item);
        m_detailItems.push_back(item);
    }
    return m_detailItems;
}

} // namespace ui
