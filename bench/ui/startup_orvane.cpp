// Starts the real window on the bundled data file and exits once the first street is shown.
#include "app/installeddesktop.h"
#include "shownwindow.h"
#include "ui/mainwindow.h"
#include "ui/streetmapwidget.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InstalledDesktop desktop;
    ui::MainWindow window(desktop.services(), InstalledDesktop::startupSettings());
    window.Form_Load();
    WaitUntilShown(window, *window.form().picStreetMap);
    return 0;
}
