/*
 * Starts the Qt application, opens the main window on the installed desktop's services and startup
 * settings, then runs the event loop.
 */
#include "app/installeddesktop.h"
#include "ui/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orvane"));

    InstalledDesktop desktop;
    ui::MainWindow window(desktop.services(), InstalledDesktop::startupSettings());
    window.Form_Load();
    return app.exec();
}
