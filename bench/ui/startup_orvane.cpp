// Starts the real window on the bundled data file and exits once the first street is shown.
#include "platform/filedialogs.h"
#include "platform/helpviewer.h"
#include "platform/messageboxes.h"
#include "platform/printerdialog.h"
#include "platform/profilestore.h"
#include "platform/programlauncher.h"
#include "platform/programlocation.h"
#include "shownwindow.h"
#include "ui/mainwindow.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    platform::QtMessageBoxes messages;
    platform::QtFileDialogs files;
    platform::QtPrinterDialog printer;
    platform::QtProgramLauncher launcher;
    platform::QtHelpViewer help;
    MainWindow window({messages, files, printer, launcher, help},
                      {platform::UserProfilePath(), platform::ProgramFilePath(),
                       platform::ProgramFolder(), std::nullopt, [] {}});
    window.Form_Load();
    WaitUntilShown(window);
    return 0;
}
