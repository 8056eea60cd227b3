#pragma once

#include "platform/filedialogs.h"
#include "platform/helpviewer.h"
#include "platform/messageboxes.h"
#include "platform/printerdialog.h"
#include "platform/programlauncher.h"
#include "ui/desktopservices.h"

// The real desktop services, and how the installed program starts: its profile in the user's
// configuration folder, city.dat beside the program file, a seed from the clock.
class InstalledDesktop {
public:
    ui::DesktopServices services() { return {m_messages, m_files, m_printer, m_launcher, m_help}; }
    static ui::StartupSettings startupSettings();

private:
    platform::QtMessageBoxes m_messages;
    platform::QtFileDialogs m_files;
    platform::QtPrinterDialog m_printer;
    platform::QtProgramLauncher m_launcher;
    platform::QtHelpViewer m_help;
};
