#pragma once

#include "street/failure.h"
#include "street/host.h"
#include "street/model.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace street::testing {

// One call the core made on its host.
struct HostCall {
    enum class Kind {
        Report,
        DrawCell,
        RefreshMap,
        PublishMap,
        FileCaption,
        WardCaption,
        SelectWard,
        BusyPointer,
        RestorePointer,
        Yield,
    };
    HostCall(Kind kind, int column = 0, int row = 0, int iconCode = 0, std::string text = {})
        : kind(kind), column(column), row(row), iconCode(iconCode), text(std::move(text))
    {
    }
    Kind kind;
    int column = 0;   // DrawCell; the index for WardCaption and SelectWard
    int row = 0;      // DrawCell
    int iconCode = 0; // DrawCell
    std::string text; // Report, FileCaption, WardCaption
    bool operator==(const HostCall &) const = default;
};

// A window without a display: records every call in order, keeps the count box text and the
// retained map picture as icon codes, and runs a callback on a yield or on a ward option the
// user selects, the way the window runs the handlers of pending events.
class FakeHost : public ErrorReporter,
                 public MapCanvas,
                 public StreetControls,
                 public StreetScreen,
                 public EventPump {
public:
    using Picture = std::array<std::array<int, kMapRows>, kMapColumns>; // [column][row], -1 undrawn

    FakeHost() { clearPicture(); }

    std::string countText = "7";
    // When false, nothing is recorded (for benchmarks); callbacks and failures work as before.
    bool recording = true;
    // Runs at a yield with the yield's number (1 for the first). Not re-entered: yields made by
    // the callback's own work handle no further events, as the one pending event is consumed.
    std::function<void(int yieldNumber)> onYield;
    // Runs when the user's selectWard changes the selection, like the window's optWard_Click.
    std::function<void(int index)> onWardSelected;

    // The host the street core is given: every concern is this one fake.
    operator StreetHost() { return StreetHost{*this, *this, *this, *this, *this}; }

    std::vector<HostCall> calls;
    Picture picture{};
    int selectedWard = -1;
    int yields = 0;
    std::array<std::string, 6> wardCaptions;
    std::string fileCaption;

    void yieldToEvents() override
    {
        ++yields;
        record(HostCall::Kind::Yield);
        if (!onYield || m_inYield)
            return;
        m_inYield = true;
        try {
            onYield(yields);
        } catch (...) {
            m_inYield = false;
            throw;
        }
        m_inYield = false;
    }
    void drawCell(int column, int row, std::int16_t iconCode) override
    {
        if (iconCode < 0 || iconCode >= kIconCount) {
            throw Failure(FailureKind::InvalidPicture,
                          "invalid picture (icon " + std::to_string(iconCode) + ")");
        }
        picture.at(column).at(row) = iconCode;
        record(HostCall::Kind::DrawCell, column, row, iconCode);
    }
    void refreshMap() override { record(HostCall::Kind::RefreshMap); }
    void publishMap() override { record(HostCall::Kind::PublishMap); }
    void setFileCaption(const std::string &path) override
    {
        fileCaption = path;
        record(HostCall::Kind::FileCaption, 0, 0, 0, path);
    }
    void setWardCaption(int index, const std::string &caption) override
    {
        wardCaptions.at(index) = caption;
        record(HostCall::Kind::WardCaption, index, 0, 0, caption);
    }
    void showSelectedWard(int index) override
    {
        record(HostCall::Kind::SelectWard, index);
        selectedWard = index;
    }
    // The user selects ward option `index`: a changed selection raises onWardSelected.
    void selectWard(int index)
    {
        record(HostCall::Kind::SelectWard, index);
        if (index == selectedWard)
            return;
        selectedWard = index;
        if (onWardSelected)
            onWardSelected(index);
    }
    std::string buildingCountText() override { return countText; }
    void setBuildingCountText(const std::string &text) override { countText = text; }
    void showBusyPointer() override { record(HostCall::Kind::BusyPointer); }
    void restorePointer() override { record(HostCall::Kind::RestorePointer); }
    void showErrorReport(const std::string &text) override
    {
        record(HostCall::Kind::Report, 0, 0, 0, text);
    }

    std::vector<std::string> reports() const
    {
        std::vector<std::string> texts;
        for (const HostCall &call : calls) {
            if (call.kind == HostCall::Kind::Report)
                texts.push_back(call.text);
        }
        return texts;
    }
    long count(HostCall::Kind kind) const
    {
        return std::count_if(calls.begin(), calls.end(),
                             [kind](const HostCall &call) { return call.kind == kind; });
    }
    // The kinds of the calls in order, drawn cells and yields left out: the outline of a command.
    std::vector<HostCall::Kind> outline() const
    {
        std::vector<HostCall::Kind> kinds;
        for (const HostCall &call : calls) {
            if (call.kind != HostCall::Kind::DrawCell && call.kind != HostCall::Kind::Yield)
                kinds.push_back(call.kind);
        }
        return kinds;
    }
    void clearCalls() { calls.clear(); }
    void clearPicture()
    {
        for (auto &column : picture)
            column.fill(-1);
    }

private:
    void record(HostCall::Kind kind, int column = 0, int row = 0, int iconCode = 0,
                std::string text = {})
    {
        if (recording)
            calls.push_back(HostCall{kind, column, row, iconCode, std::move(text)});
    }

    bool m_inYield = false;
};

} // namespace street::testing
