#pragma once

#include <cstdint>
#include <string>

namespace street {

// Where error reports go. A report is the whole message text, e.g. "Error: ... has occured.".
class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void showErrorReport(const std::string &text) = 0;
};

// Everything the street core needs of the window. The window implements it with widgets;
// tests and the command-line tool implement it without a display.
class StreetHost : public ErrorReporter {
public:
    // Handles pending events and returns; throws Abandoned when the window is going away.
    virtual void yieldToEvents() = 0;
    // Draws icon `iconCode` at (column*32, row*32) into the retained map image, no screen refresh.
    // Throws Failure(InvalidPicture) for a code outside 0..15.
    virtual void drawCell(int column, int row, std::int16_t iconCode) = 0;
    // Shows the retained map image on the screen now.
    virtual void refreshMap() = 0;
    // Puts the retained map image on the clipboard as a bitmap.
    virtual void publishMap() = 0;

    virtual void setFileCaption(const std::string &path) = 0;
    virtual void setWardCaption(int index, const std::string &caption) = 0; // index 0..5
    // Makes ward option `index` the selected one; raises optWard_Click when the selection changes
    // (the window's own rule) so a generation may run inside this call.
    virtual void selectWard(int index) = 0;

    // The text of the building-count box, read afresh at every use.
    virtual std::string buildingCountText() = 0;

    virtual void showBusyPointer() = 0;
    virtual void restorePointer() = 0;
};

} // namespace street
