#pragma once

#include "model.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

namespace street {

// Everything the user sees of a street, so that undo can bring it back whole: the street itself
// and the window's controls that belong to it.
struct StreetSnapshot {
    StreetState street;
    std::string countText;
    std::string fileCaption;
    std::array<std::string, kWardCount> wardCaptions;
    std::optional<std::uint32_t> number; // the street's number, when it can be made again
    bool operator==(const StreetSnapshot &) const = default;
};

// The steps a street went through, for undo and redo. The first state has no step before it;
// every later one is named by what made it ("Generate", "Notes").
class StreetHistory {
public:
    static constexpr std::size_t kMostSteps = 128;

    // Forgets every step; `first` is the state undo goes back to at most.
    void start(StreetSnapshot first);
    // Records the state a change made, dropping the steps that could be redone and, beyond
    // kMostSteps, the oldest. A state equal to the current one is no change: false.
    bool record(std::string what, StreetSnapshot now);

    bool canUndo() const { return m_current > 0; }
    bool canRedo() const { return m_current + 1 < m_steps.size(); }
    // What undo would take back and what redo would do again; empty when nothing.
    std::string undoName() const;
    std::string redoName() const;
    // Steps back or forward and gives the state to show. Only when canUndo / canRedo.
    const StreetSnapshot &undo();
    const StreetSnapshot &redo();

    // The state shown now. Only after start().
    const StreetSnapshot &current() const { return m_steps.at(m_current).snapshot; }
    bool isStarted() const { return !m_steps.empty(); }

private:
    struct Step {
        std::string what;
        StreetSnapshot snapshot;
    };
    std::deque<Step> m_steps;
    std::size_t m_current = 0;
};

} // namespace street
