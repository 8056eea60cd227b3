#pragma once

#include <cstdint>
#include <string>

namespace street {

// Where error reports go. A report is the whole message text, built by the functions of
// reports.h.
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void showErrorReport(const std::string &text) = 0;
};

// The retained map picture a street is drawn into.
class MapCanvas {
public:
    virtual ~MapCanvas() = default;
    // Draws icon `iconCode` at (column*32, row*32) into the retained map image, no screen refresh.
    // Throws Failure(InvalidPicture) for a code outside 0..15.
    virtual void drawCell(int column, int row, std::int16_t iconCode) = 0;
    // Puts the retained map image on the clipboard as a bitmap.
    virtual void publishMap() = 0;
};

// The window's controls that a load and a generation read and write.
class StreetControls {
public:
    virtual ~StreetControls() = default;
    virtual void setWardCaption(int index, const std::string &caption) = 0; // index 0..5
    // The text of the building-count box, read afresh at every use.
    virtual std::string buildingCountText() = 0;
    // Shows a new count in the box, when a generation keeps more buildings than it asked for.
    virtual void setBuildingCountText(const std::string &text) = 0;
};

// What the window shows of a command while it runs; nothing of it is read back, so a host
// without a screen has none (NoScreen).
class StreetScreen {
public:
    virtual ~StreetScreen() = default;
    virtual void setFileCaption(const std::string &path) = 0;
    // Shows ward option `index` as the selected one. Raises nothing: whether a choice of ward
    // generates a street is the core's rule, not the screen's.
    virtual void showSelectedWard(int index) = 0;
    virtual void showBusyPointer() = 0;
    virtual void restorePointer() = 0;
    // Shows the retained map image on the screen now.
    virtual void refreshMap() = 0;
};

// For a host without a screen: there is nothing to show.
class NoScreen : public StreetScreen {
public:
    void setFileCaption(const std::string &) override {}
    void showSelectedWard(int) override {}
    void showBusyPointer() override {}
    void restorePointer() override {}
    void refreshMap() override {}
};

// Lets the window handle pending events in the middle of a command.
class EventPump {
public:
    virtual ~EventPump() = default;
    // Handles pending events and returns; throws Abandoned when the window is going away.
    virtual void yieldToEvents() = 0;
};

// For a host that runs no event loop: a yield has nothing to handle.
class NoEvents : public EventPump {
public:
    void yieldToEvents() override {}
};

// Everything the street core needs of the program around it, one interface a concern, so that a
// host without a screen or without events implements only what it has.
struct StreetHost {
    ErrorReporter &reports;
    MapCanvas &canvas;
    StreetControls &controls;
    StreetScreen &screen;
    EventPump &events;
};

} // namespace street
