// The floor for start-up: a bare main window of the same size with a menu bar, shown and closed.
#include "shownwindow.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("E&xit"));
    window.menuBar()->addMenu(QStringLiteral("Help"))->addAction(QStringLiteral("About ..."));
    auto *client = new QWidget(&window);
    client->setFixedSize(801, 432);
    window.setCentralWidget(client);
    window.show();
    WaitUntilShown(window, *client);
    return 0;
}
