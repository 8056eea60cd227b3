#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace platform {
class FileDialogs;
class HelpViewer;
class MessageBoxes;
class PrinterDialog;
class ProgramLauncher;
} // namespace platform

namespace ui {

// The desktop services the main window uses; the program passes the real ones, tests fakes.
struct DesktopServices {
    platform::MessageBoxes &messages;
    platform::FileDialogs &files;
    platform::PrinterDialog &printer;
    platform::ProgramLauncher &launcher;
    platform::HelpViewer &help;
};

// What start-up needs to know of the installation and the desktop.
struct StartupSettings {
    std::filesystem::path profileFile; // the shared profile, win.ini
    QString programFile;               // recorded in the profile for the companion program
    QString programFolder;             // where city.dat lies
    std::optional<std::uint32_t> seed; // default: seeded from the clock
    std::function<void()> quit;        // ends the program at once
    // Where the street shown is kept for the next run; empty: kept nowhere.
    std::filesystem::path stateFolder;
};

} // namespace ui
