#pragma once

#include "desktopservices.h"
#include "inspector.h"
#include "mainwindowform.h"
#include "map/mapimage.h"
#include "street/street.h"
#include "windowhost.h"

#include <QMainWindow>

// The program's main window: the street map, the detail boxes, the ward options and the
// commands. Handlers keep the names the rest of the team knows them by.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow(DesktopServices services, StartupSettings settings, QWidget *parent = nullptr);

    // Start-up: profile entries, seed, data file, first streets. Runs once, before show().
    void Form_Load();

    street::Street &street() { return m_street; }
    const MapImage &mapImage() const { return m_map; }
    const MainWindowForm &form() const { return m_form; }
    Inspector &inspector() { return m_inspector; }

protected:
    void closeEvent(QCloseEvent *event) override;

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

    void recordProgramInProfile();
    // Runs a command; a window that goes away during one of its yields ends it quietly.
    template <typename Command> void runCommand(Command &&command);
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
    Inspector m_inspector;
    QString m_lastSaveFolder;
};
