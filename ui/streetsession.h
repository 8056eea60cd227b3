#pragma once

#include "platform/laststreet.h"
#include "street/failure.h"
#include "street/streethistory.h"
#include "street/streetnumbers.h"

#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

class QWidget;
namespace platform {
class MessageBoxes;
}
namespace street {
class Street;
}

namespace ui {

class BuildingDetails;
struct MainWindowForm;
struct StreetMenu;
class WindowHost;

// The street's life across the window's commands: each outermost command that changes the street
// is a step of undo, named in the Street menu's Undo and Redo items; a step is the street as the
// user sees it, the texts of the window's controls included; every new street draws its number;
// the street shown is kept for the next run after every step.
class StreetSession {
public:
    // The window whose street this is: its controls, the street, how the core shows it, and the
    // building details, which follow the street after every outermost command, undo and redo.
    struct Window {
        QWidget &widget;
        MainWindowForm &form;
        street::Street &street;
        WindowHost &host;
        BuildingDetails &details;
    };

    StreetSession(Window window, platform::MessageBoxes &messages, StreetMenu &menu,
                  const bool &closing);

    // Start-up, before the first street: the numbers drawn from `seed`, the street kept in
    // `stateFolder` (nowhere when empty).
    void setUp(std::uint32_t seed, const std::filesystem::path &stateFolder);
    // The street shown now is the first state: undo goes back to it at most.
    void start();

    // Runs a command; a window that goes away during one of its yields ends it quietly. A command
    // that is not inside another one is a step of undo, named `step`, when it changed the street.
    // Any other exception is passed on, the session no longer busy with the command.
    template <typename Command> void run(const char *step, Command &&command)
    {
        {
            const Running running(m_depth);
            try {
                command();
            } catch (const street::Abandoned &) {
                // The window is closing; the event loop ends the program once this unwinds.
            }
        }
        record(step);
        if (!isBusy())
            streetChanged();
    }
    bool isBusy() const { return m_depth > 0; }
    // Records the street shown as step `step` when it changed, unless a command is running.
    void record(const char *step);
    // Undo first records a count typed since the last step, the first change it then takes back.
    void undo();
    void redo();
    // Shows the current step again, after a command that failed half-way.
    void showCurrent();

    // Seeds the street core's generator with the next street's number, before a generation. Only
    // a `reproducible` street made outside any other command keeps it as its number.
    void seedNextStreet(bool reproducible);
    // Makes the street of `number` (Street > Street Number), a step of undo; it keeps the number
    // when it is `reproducible`.
    void makeStreetOfNumber(std::uint32_t number, bool reproducible);
    // The number that makes the street shown again, when there is one.
    std::optional<std::uint32_t> number() const { return m_number; }
    void setNumber(std::optional<std::uint32_t> number) { m_number = number; }

    // Keeps start-up's street once: just after the map is first painted, or when the window
    // closes first.
    void keepStartupStreetLater() { m_startupStreetUnkept = true; }
    void keepStartupStreet();
    // The street shown when the last run ended, its number and the data file it was made with,
    // moved aside for this run; nothing when there is none.
    struct PreviousRun {
        QString path;
        std::optional<std::uint32_t> number;
        std::optional<QString> dataFile;
    };
    std::optional<PreviousRun> previousRun();

private:
    // A command under way, for as long as it lives: however the command ends.
    class Running {
    public:
        explicit Running(int &depth) : m_depth(depth) { ++m_depth; }
        ~Running() { --m_depth; }
        Running(const Running &) = delete;
        Running &operator=(const Running &) = delete;

    private:
        int &m_depth;
    };

    // The street as the user sees it, and how to bring one back.
    street::StreetSnapshot snapshot() const;
    void show(const street::StreetSnapshot &shown);
    void streetChanged();
    // Save's bytes of the street shown; nothing when Save would refuse the count box.
    std::optional<std::string> listBytes() const;
    void updateUndoItems();
    // Writes the street shown for the next run; a folder that cannot be written is reported once.
    void keepLastStreet();
    void showStep(const street::StreetSnapshot &step);

    Window m_window;
    platform::MessageBoxes &m_messages;
    StreetMenu &m_menu;
    const bool &m_closing;
    int m_depth = 0;
    street::StreetHistory m_history;
    street::StreetNumbers m_numbers;       // draws the number of every new street
    std::optional<std::uint32_t> m_number; // of the street shown, when it can be made again
    std::optional<platform::LastStreetFiles> m_lastStreet;
    bool m_lastStreetReported = false;
    bool m_startupStreetUnkept = false;
};

} // namespace ui
