#pragma once

#include "host.h"
#include "model.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace street {

struct BuildingKind;
struct StreetList;

// What Add Building did: the building it added, or why it added none; neither when a failure was
// reported.
struct BuildingAddition {
    std::optional<int> added; // the index of the new building
    std::optional<std::string> refusal;
};

// The street and the window state that generation reads and writes. It lives as long as the
// window; the window reaches the user through the StreetHost it was given. Every change of the
// street goes through a method of this class.
class Street {
public:
    explicit Street(StreetHost host) : m_host(host) {}

    const StreetState &state() const { return m_state; }
    const std::string &dataFilePath() const { return m_state.DataFilePath; }
    std::int16_t currentWard() const { return m_state.CurrentWard; }
    const BuildingList &buildings() const { return m_state.Buildings; }
    const MapRowList &mapRows() const { return m_state.MapRows; }
    const CellGrid &mapCells() const { return m_state.MapCells; }
    TextEncoding dataEncoding() const { return m_state.DataEncoding; }
    // How many generations have started, those a failure ended included.
    std::uint64_t generationsStarted() const { return m_generationsStarted; }

    // The data file the next load and every draw read.
    void setDataFilePath(std::string path) { m_state.DataFilePath = std::move(path); }
    // Sets the ward the next generation draws from, without generating.
    void setCurrentWard(std::int16_t ward) { m_state.CurrentWard = ward; }
    // A choice of ward: sets it and generates a street for it, whether or not it changed.
    void chooseWard(std::int16_t ward);
    // Keeps the notes typed for building `index` (0..32). Throws Failure(SubscriptOutOfRange).
    void storeNotes(int index, std::string notes);
    // Keeps `text`, written by hand, as detail `detail` of building `index` (0..32), its label
    // as it was; line breaks in it become blanks, as a detail is one line. Throws
    // Failure(SubscriptOutOfRange) for a building or detail that is not there.
    void storeDetail(int index, std::size_t detail, std::string text);
    // Marks building `index` (0..32) as kept by the next generation, or no longer kept. Throws
    // Failure(SubscriptOutOfRange).
    void setKept(int index, bool kept);
    // Draws building `index` anew as Generate draws one, notes included, on the lot it stands
    // on; redraws its cell, refreshes and publishes the map. Own trap: a failed draw is reported
    // and leaves the building as it was.
    void rerollBuilding(int index);
    // Moves a building of the street onto a free lot of the base map that no other building of
    // the street stands on; the lot it leaves shows the base map again. Anything else changes
    // nothing: false.
    bool moveBuilding(int index, int column, int row);
    // Draws all details of building `index` (0..32) anew from a fresh street number, from the
    // "[Details]" lines of the data file that apply to its type; nothing else of it changes. Each
    // passes over the rows of its table that the other buildings of the street hold. Own trap.
    void rerollDetails(int index);
    // Draws building `index`'s first detail of `label` anew from a fresh street number, and then
    // its details that name it ("{Owner}" in a Hook), so that they name the new text; its other
    // details stay as they are. Rows are passed over as rerollDetails passes them over. A
    // building without such a detail is left alone. Own trap.
    void rerollDetail(int index, const std::string &label);
    // Adds a building of `kind` as the street's next one: drawn from the current ward as Generate
    // draws one, again and again from a stream of its own (of `streetNumber`, the new building's
    // number and the kind) until its type shows the kind's picture, then placed on a free lot no
    // building of the street stands on, with its notes and its details (drawn as Generate draws
    // them for `streetNumber`). The other buildings, the other cells and Random() stay as they
    // were; the count box shows one more. Refuses a full street and a ward that never yields the
    // kind. Own trap: a failed draw is reported, and nothing is added.
    BuildingAddition addBuilding(const BuildingKind &kind, std::uint32_t streetNumber);
    // Brings back a street as it was kept; draws nothing.
    void restoreState(StreetState state) { m_state = std::move(state); }

    // Reads ward names and base map from the data file and shows ward 0 as selected, without
    // making a street. Own error trap.
    void ReadStreetData();
    // The Load Data command: ReadStreetData, then the choice of ward 0, which always generates.
    void LoadStreetData();
    // The Generate command: draws the street's buildings and their details, then BuildMap and
    // DrawMap. Kept buildings move to the front in their order and stay as they are; only the
    // rest of the count is drawn, and a count below the kept ones is raised to them. Details are
    // drawn from their own streams of the number Random() was last seeded with, so they change
    // none of the buildings a seed gives. Own trap.
    void Generate();
    // Decodes the base map, places the buildings, draws their notes, redraws, publishes. A kept
    // building that stands on a lot keeps it and its notes. Own trap.
    void BuildMap();
    // Makes the street the list's: its records in Buildings 0 on, the other entries emptied; the
    // base map decoded from MapRows as BuildMap decodes it, with each placed building's icon on
    // its cell; the list's encoding kept when its texts go beyond ASCII. Then draws the map,
    // refreshes and publishes it. Gives how many buildings stand where the base map has no free
    // lot. Throws Failure, changing nothing, for more than 30 records (SubscriptOutOfRange) or a
    // location that is no cell, "  " or "" (InvalidArgument); a drawing's Failure is thrown with
    // the street already the list's.
    int OpenStreetList(const StreetList &list);
    // Draws cell (column, row) of MapCells into the map image, no refresh. Throws Failure.
    void DrawCell(int column, int row);
    // Draws all 162 cells and refreshes the screen. Throws Failure.
    void DrawMap();
    // RoundToInt16(ParseNumber(count box) - 1). Throws Failure(Overflow).
    std::int16_t LastBuildingIndex();
    // Buildings 0 to LastBuildingIndex(), as saving and printing cover them; empty below 0.
    // Throws Failure(Overflow), or Failure(SubscriptOutOfRange) beyond the 33 entries.
    std::span<const BuildingRecord> StreetBuildings();

private:
    // Reads the data file; with `generate`, chooses ward 0 while the file is still open, as the
    // load ends only after the generation it raises.
    void readStreetData(bool generate);
    // DrawCell of a cell of the base map; a failure names the cell's place in "[City Map]".
    void DrawBaseCell(int column, int row);
    // Moves the kept buildings to the front in their order and gives how many there are.
    int gatherKeptBuildings();
    // Draws the details of buildings `first` to `last` of street number `streetNumber`; a detail
    // cut at a limit is reported once for them all.
    void drawDetails(int first, int last, std::uint32_t streetNumber);
    // StreetBuildings(), or none for a count box no street can have.
    std::span<const BuildingRecord> shownBuildings();
    // Draws all details of building `index` anew, or its first of `label`. Own trap.
    void redrawDetails(int index, std::optional<std::string_view> label);

    StreetHost m_host;
    StreetState m_state;
    std::uint64_t m_generationsStarted = 0;
};

} // namespace street
