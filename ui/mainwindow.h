#pragma once

#include "buildingdetails.h"
#include "desktopservices.h"
#include "mainwindowform.h"
#include "map/mapimage.h"
#include "platform/laststreet.h"
#include "street/street.h"
#include "street/streethistory.h"
#include "street/streetnumbers.h"
#include "streetexports.h"
#include "streetmapwidget.h"
#include "streetmenu.h"
#include "windowhost.h"

#include <QMainWindow>
#include <optional>
#include <vector>

// The program's main window: the street map, the detail boxes, the ward options and the
// commands. Handlers keep the names the rest of the team knows them by.
class DataFileCheckWindow;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(DesktopServices services, StartupSettings settings, QWidget *parent = nullptr);

    // Start-up: profile entries, seed, data file, first streets. Runs once, before show().
    void Form_Load();

    street::Street &street() { return m_street; }
    const MapImage &mapImage() const { return m_map; }
    const MainWindowForm &form() const { return m_form; }
    BuildingDetails &buildingDetails() { return m_details; }
    // The number that makes the street shown again, when there is one.
    std::optional<std::uint32_t> streetNumber() const { return m_streetNumber; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectHandlers();
    void cmdGenerate_Click();
    void optWard_Click(int index);
    void txtShops_Change();
    void lblShops_Click();
    void cmdExit_Click();
    void cmdSaveList_click();
    void cmdPrint_Click();
    void mnuFile_Click(int index);
    void mnuHelpContents_Click();
    void mnuHelpAbout_Click();
    void mnuStreetUndo_Click();
    void mnuStreetRedo_Click();
    void mnuStreetOpen_Click();
    void mnuStreetReopenLast_Click();
    void mnuStreetNumber_Click();
    void mnuStreetCheckDataFile_Click();
    void mnuStreetReroll_Click();
    void mnuStreetKeep_Click();
    void picStreetMap_Click();
    void picStreetMap_Dragged(std::optional<QPoint> from, std::optional<QPoint> to);
    void picStreetMap_Menu(QPoint cell, QPoint globalPos);
    void picStreetMap_CellFocused(int column, int row);

    // The building of the street standing on `cell`, first in the street's order.
    std::optional<int> buildingAt(QPoint cell);
    std::vector<StreetMapWidget::BuildingCell> buildingCells();
    // What a screen reader says of a cell of the map.
    QString describeCell(int column, int row);
    // Enables the building items for the building the building details shows, and ticks Keep.
    void updateBuildingItems();
    bool keepsBuildings() const;

    void recordProgramInProfile();
    // Runs a command; a window that goes away during one of its yields ends it quietly. A command
    // that is not inside another one is a step of undo, named `step`, when it changed the street.
    template <typename Command> void runCommand(const char *step, Command &&command);
    // Seeds the street core's generator with the next street's number, before a generation.
    void seedNextStreet();
    // The street as the user sees it, and how to bring one back.
    street::StreetSnapshot snapshot() const;
    void showSnapshot(const street::StreetSnapshot &shown);
    void recordStep(const char *step);
    void updateUndoItems();
    // Writes the street shown for the next run; a folder that cannot be written is reported once.
    void keepLastStreet();
    // Keeps start-up's street once: just after the map is first painted, or when the window
    // closes first.
    void keepStartupStreet();
    // Makes the street the one of a saved street list; a bad file changes nothing.
    void openStreetList(const QString &path, const char *step);
    bool isBusy() const { return m_commandDepth > 0; }
    std::string wardCaption() const;
    void showError(const QString &text);

    DesktopServices m_services;
    StartupSettings m_settings;
    MainWindowForm m_form;
    MapImage m_map;
    bool m_closing = false;
    int m_commandDepth = 0;
    WindowHost m_host;
    street::Street m_street;
    BuildingDetails m_details;
    QString m_lastSaveFolder;
    StreetMenu m_streetMenu;
    StreetExports m_exports;
    DataFileCheckWindow *m_checkWindow = nullptr; // made when first asked for, owned as a child
    QMenu *m_buildingMenu = nullptr;              // the map's menu of a building, owned as a child
    street::StreetHistory m_history;
    street::StreetNumbers m_streetNumbers;       // draws the number of every new street
    std::optional<std::uint32_t> m_streetNumber; // of the street shown, when it can be made again
    std::optional<platform::LastStreetFiles> m_lastStreet;
    bool m_lastStreetReported = false;
    bool m_startupStreetUnkept = false; // until the map is first painted or the window closes
};
