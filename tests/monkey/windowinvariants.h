#pragma once

#include "street/model.h"

#include <QPointF>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class WindowFixture;
class IconSheet;

// What one monkey action did, as far as the checks need to know.
struct ActionFacts {
    std::optional<QPointF> movedTo;     // map pixels, when the action only moved the pointer
    bool typedNotes = false;            // the action typed into the notes box
    std::optional<int> generations = 0; // how many it must start; nothing when it may vary
    // Other commands ran inside a generation's yields: records, map rows and the count box may
    // change half-way, so only what the last generation's own end promises is checked.
    bool overlapping = false;
    // A building was moved or rerolled by hand: its record and its cell may change without a
    // generation.
    bool reshaped = false;
    // The action kept a building or stopped keeping one.
    bool keeping = false;
    // Undo brought back an earlier street whole: records, map and kept buildings.
    bool restored = false;
};

// The promises the window keeps after every user action, checked against the state before it:
// every placed building of the street stands on its cell with the icon of its type, the map
// picture shows the cells, the detail boxes show a real record or nothing, the pointer is
// never left as the hourglass, and reports have the shape of the error traps' messages. A
// generation leaves the kept buildings as they were, first in their order, and draws the others
// onto free lots.
//
// A generation that ends with a report may leave the street half made; then only the buildings
// it placed, and those of the earlier street it left alone on an unchanged map, are checked.
class WindowInvariants {
public:
    WindowInvariants(WindowFixture &fixture, const IconSheet &icons);

    // Takes the street that start-up generated as the one to check from; a broken promise, or
    // empty.
    QString adoptStartUpStreet();
    // Remembers the state the next action starts from.
    void beforeAction();
    // The first broken promise after the action, or an empty text.
    QString afterAction(const ActionFacts &facts);

    // Generations started and message boxes shown since beforeAction().
    int generations() const;
    qsizetype newMessages() const;

private:
    struct Snapshot {
        street::BuildingList buildings;
        street::CellGrid cells;
        std::array<bool, street::kBuildingSlots> kept;
        QString countText;
        QStringList boxes;
        bool editing = false;
        qsizetype messages = 0;
        int edited = 0;    // the building whose notes are being written, when editing
        std::string typed; // the notes box's text
    };
    struct Hover {
        QStringList boxes;
        std::optional<int> index; // the record shown, if any
    };
    // A record known to stand on its cell: its place and type when that was last confirmed.
    struct Placement {
        std::string location;
        std::string type;
    };

    std::optional<int> streetLastIndex() const; // nothing when the count box overflows it
    // Record `index` as the user saw it before the action: notes being written are stored first
    // by any command that ends their editing.
    street::BuildingRecord shownBefore(int index) const;
    // The indices the kept buildings had before the action, in their order.
    std::vector<int> keptBefore() const;
    // Whether the generation moved the kept buildings to the front, as it does before drawing.
    bool keptGathered() const;
    QString checkMessages() const;
    QString checkWindow() const;
    QString checkRecordsKept(const ActionFacts &facts, std::optional<int> lastIndex) const;
    // Works out which records stand on their cells now; after a clean generation, checks it all.
    QString updatePlacements(std::optional<int> lastIndex, bool overlapping);
    QString checkPlacements() const;
    QString checkCleanStreet(int lastIndex, bool overlapping) const;
    QString checkKeptStreet(int lastIndex) const;
    QString checkPicture() const;
    Hover hoverResult(QPointF position, std::optional<int> lastIndex) const;
    QString checkBoxes(const ActionFacts &facts, std::optional<int> lastIndex) const;
    QStringList boxes() const;
    bool editing() const;

    WindowFixture &m_fixture;
    const IconSheet &m_icons;
    Snapshot m_before;
    std::array<std::optional<Placement>, street::kBuildingSlots> m_placed;
    std::uint64_t m_generationsBefore = 0; // the street's count of generations started
};
