#pragma once

#include "host.h"
#include "model.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace street {

struct DetailLine;
class DetailTables;
class DrawnRows;
class RandomGenerator;

// What keeps any data file quick to draw from: a detail is at most this many table draws deep,
// draws at most this many times from tables and dice, and holds at most this many characters
// (Unicode characters, not bytes). Past a limit its text ends with "…".
inline constexpr int kMostDetailDepth = 8;
inline constexpr int kMostDetailDraws = 256;
inline constexpr std::size_t kMostDetailCharacters = 2000;
inline constexpr std::string_view kDetailCut = "\xE2\x80\xA6"; // "…", U+2026, in UTF-8

// The characters of a table text outside its forms: a detail drawn from it holds at least these,
// so one beyond kMostDetailCharacters is always cut short.
std::size_t PlainDetailCharacters(std::string_view text);

struct DetailDraw {
    DetailList details;
    bool limitReached = false; // some text was cut short at a limit
};

// What a draw that cut a detail of building `buildingNumber` (1-based) at a limit reports, once,
// in the words of the command's trap.
std::string DetailCutDescription(int buildingNumber);

// The details of building `buildingNumber` (1-based, as printed) of a building of `buildingType`:
// one for each "[Details]" line that applies to it, in the order of the lines. Each is drawn from
// its own stream (DetailStreamSeed), never from Random(). Failures are reported, and give "" in
// place of the draw that failed. With `drawnRows`, each detail passes over the rows of its table
// that other buildings hold for its label, rolling again from the same stream, and notes there
// the row it draws; the tables drawn inside its text roll once, as without.
DetailDraw DrawDetails(DetailTables &tables, std::string_view buildingType,
                       std::uint32_t streetNumber, int buildingNumber, ErrorReporter &reports,
                       DrawnRows *drawnRows = nullptr);

// The detail of `line`, one of `tables.lines()`, as a building of its first named type gets it:
// the details of the lines before it that apply drawn first, so that its "{Label}" forms read
// them, each from its stream for street `streetNumber`, building 1.
std::string DrawDetailOfLine(DetailTables &tables, const DetailLine &line,
                             std::uint32_t streetNumber, ErrorReporter &reports);

// The building's `details` with the first one of `label` drawn anew from the first line of that
// label that applies to the building, its "{Label}" forms reading the details before it; then
// each later detail that names it (its table can hold "{Label}" and its text holds the old text)
// drawn anew too, so that it names the new one. The list as it was when it has no such detail or
// no such line applies. The same inputs give the texts DrawDetails gave: pass a fresh street
// number for new ones. `drawnRows` is read and noted as DrawDetails does.
DetailDraw RedrawDetail(DetailTables &tables, std::string_view buildingType,
                        const DetailList &details, std::string_view label,
                        std::uint32_t streetNumber, int buildingNumber, ErrorReporter &reports,
                        DrawnRows *drawnRows = nullptr);

// The labels of `details` that RedrawDetail draws anew for a building of `buildingType`: those a
// line of the tables applies to. In the order of the details, each once; a detail without a
// label is none.
std::vector<std::string> RedrawableLabels(const DetailTables &tables, std::string_view buildingType,
                                          const DetailList &details);

// One draw from section `header` with its forms expanded as a building's detail is: nested
// tables drawn, dice rolled; a "{Label}" form stays as written, as no detail comes before it.
std::string DrawDetailFromTable(DetailTables &tables, const std::string &header,
                                RandomGenerator &random, ErrorReporter &reports);

} // namespace street
