#pragma once

#include "buildingadding.h"
#include "buildingdetails.h"
#include "desktopservices.h"
#include "mainwindowform.h"
#include "map/mapimage.h"
#include "mapediting.h"
#include "recentdatafilesmenu.h"
#include "street/street.h"
#include "streetexports.h"
#include "streetfiles.h"
#include "streetmenu.h"
#include "streetsession.h"
#include "windowhost.h"

#include <QMainWindow>
#include <optional>
#include <string>

// The program's main window: the street map, the detail boxes, the ward options and the
// commands. Handlers keep the names the rest of the team knows them by.

namespace ui {

class DataFileCheckWindow;
class Workbench;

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
    std::optional<std::uint32_t> streetNumber() const { return m_session.number(); }
    StreetSession &session() { return m_session; }

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void connectHandlers();
    void connectStreetMenu();
    void cmdGenerate_Click();
    void optWard_Click(int index);
    void txtShops_Change();
    void lblShops_Click();
    void cmdExit_Click();
    void cmdSaveList_click();
    void cmdPrint_Click();
    void mnuFileLoad_Click();
    void mnuHelpContents_Click();
    void mnuHelpAbout_Click();
    void mnuStreetOpen_Click();
    void mnuStreetReopenLast_Click();
    void mnuStreetNumber_Click();
    void mnuStreetCheckDataFile_Click();
    void mnuStreetEditDataFile_Click();
    // Makes `path` the data file, read as Load Data reads one: one step of undo.
    void loadDataFile(const QString &path);
    // After the workbench saved `path`, its text read from `from`: loads it when its ward names or
    // map differ from those of the street shown; else the street stays, drawn from now on from
    // `path`, as every draw reads the file.
    void dataFileSaved(const QString &path, const QString &from, bool streetDataChanged);
    void picStreetMap_Click();
    void picStreetMap_CellFocused(int column, int row);

    // Every command that ends editing first stores the notes typed, as a click on the map does,
    // and a detail being written.
    void storeTypedNotes();
    // Stores the detail being written, a step of undo.
    void storeTypedDetail();
    // The keys and clicks that start, store and cancel writing a detail; true when taken.
    bool detailEditingEvent(QObject *watched, QEvent *event);
    // Stores the notes typed, then runs a command that generates from the next street's number;
    // the I-beam comes back afterwards when notes are edited meanwhile.
    template <typename Command> void runGeneration(const char *step, Command &&command);
    void recordProgramInProfile();
    std::string wardCaption() const;

    DesktopServices m_services;
    StartupSettings m_settings;
    MainWindowForm m_form;
    MapImage m_map;
    bool m_closing = false;
    WindowHost m_host;
    street::Street m_street;
    BuildingDetails m_details;
    StreetMenu m_streetMenu;
    StreetExports m_exports;
    StreetSession m_session;
    MapEditing m_mapEditing;
    BuildingAdding m_adding;
    StreetFiles m_files;
    RecentDataFilesMenu m_recentFiles;
    DataFileCheckWindow *m_checkWindow = nullptr; // made when first asked for, owned as a child
    Workbench *m_workbench = nullptr;             // the same
};

} // namespace ui
