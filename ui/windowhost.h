#pragma once

#include "street/host.h"

#include <functional>

class MapImage;
class QMainWindow;
namespace platform {
class MessageBoxes;
}

namespace ui {

struct MainWindowForm;

// The street core's view of the main window: yields, reports, map drawing, the controls that a
// load and a generation read and write, and what the window shows while they run.
class WindowHost : public street::ErrorReporter,
                   public street::MapCanvas,
                   public street::StreetControls,
                   public street::StreetScreen,
                   public street::EventPump {
public:
    WindowHost(QMainWindow &window, MainWindowForm &form, MapImage &map,
               platform::MessageBoxes &messages, const bool &closing);

    void yieldToEvents() override;
    void showErrorReport(const std::string &text) override;
    void drawCell(int column, int row, std::int16_t iconCode) override;
    void refreshMap() override;
    void publishMap() override;
    void setFileCaption(const std::string &path) override;
    void setWardCaption(int index, const std::string &caption) override;
    void showSelectedWard(int index) override;
    std::string buildingCountText() override;
    void setBuildingCountText(const std::string &text) override;
    void showBusyPointer() override;
    void restorePointer() override;

    street::StreetHost streetHost() { return {*this, *this, *this, *this, *this}; }

    // Runs `read`, a reading of a data file's ward names: the ward options it names no ward for
    // then show no caption and cannot be chosen. A reading that names no ward at all, as of a
    // file that cannot be read, leaves them as they were.
    void readingWardNames(const std::function<void()> &read);

    // While held, the map goes to the clipboard once, when the last holder lets go, instead of
    // at every publishMap: start-up makes two streets and shows only the second.
    void holdPublishing();
    void releasePublishing();

private:
    void putMapOnClipboard();

    QMainWindow &m_window;
    MainWindowForm &m_form;
    MapImage &m_map;
    platform::MessageBoxes &m_messages;
    const bool &m_closing;
    int m_publishingHeld = 0;
    bool m_namingWards = false;
    int m_wardsNamed = 0;
    bool m_publishPending = false;
};

} // namespace ui
