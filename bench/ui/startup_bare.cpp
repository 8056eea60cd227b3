// The floor for start-up: a bare window of the main window's size, shown and closed.
#include "shownwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(801, 432);
    window.show();
    WaitUntilShown(window);
    return 0;
}
