/*
 * Follows the data file the way the street load reads it, from the "[WardNames]" section through
 * the count and names to the city map rows. It records errors and warnings in the context with
 * their line numbers. CheckWardNamesAndMap drives the steps in order and stops where the load
 * itself would stop, and the line numbers it finds go into the returned LoadOutcome. All steps
 * read from one DataFileReader, so they must run in file order.
 */
#include "loadcheck.h"

#include "sectionnames.h"
#include "street/datafilereader.h"
#include "street/describe.h"
#include "street/failure.h"
#include "street/model.h"
#include "street/numbers.h"

#include <algorithm>
#include <optional>

namespace street::check {

namespace {

// The longest street the window can ask for, and the one it starts with.
constexpr int kMostBuildings = 30;
constexpr int kStartBuildings = 7;

// Gives no line at the end of the file, so callers can tell the end from an empty line.
std::optional<std::string> NextLine(DataFileReader &file)
{
    std::string line;
    if (!file.readLine(line))
        return std::nullopt;
    return line;
}

// English ordinal: 1 gives "1st", 22 gives "22nd", 112 gives "112th" because endings 11 to 13 take
// "th", and 101 gives "101st".
std::string Ordinal(int n)
{
    const int lastTwo = n % 100;
    const char *suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        if (n % 10 == 1)
            suffix = "st";
        else if (n % 10 == 2)
            suffix = "nd";
        else if (n % 10 == 3)
            suffix = "rd";
    }
    return std::to_string(n) + suffix;
}

// Checks one map row; gives its free lots when all its 18 cells are map letters.
std::optional<int> CheckMapRow(CheckContext &context, const std::string &line, int row,
                               int lineNumber)
{
    const std::string name = "map row " + std::to_string(row + 1) + " of 9";
    const std::size_t cells = std::min<std::size_t>(line.size(), kMapColumns);
    // Letters are checked before the length, so a short row with a bad letter reports the letter.
    // The first bad letter ends the row's check.
    for (std::size_t column = 0; column < cells; ++column) {
        const char letter = line[column];
        if (letter < 'A' || letter > 'P') {
            context.error(lineNumber, name + ": the " + Ordinal(static_cast<int>(column) + 1) +
                                          " character " +
                                          QuoteForReport(std::string_view(&line[column], 1)) +
                                          " is not a map letter from \"A\" to \"P\"");
            return std::nullopt;
        }
    }
    if (line.size() < kMapColumns) {
        context.error(lineNumber, name + " has " + std::to_string(line.size()) +
                                      " letters, not 18: the blanks that fill it up are not "
                                      "map letters");
        return std::nullopt;
    }
    if (line.size() > kMapColumns)
        context.warning(lineNumber, name + " has " + std::to_string(line.size()) +
                                        " characters: only the first 18 are read");
    // Only "K" counts as a free lot, and characters past the read columns are not counted even
    // when they are "K".
    return static_cast<int>(std::count(line.begin(), line.begin() + kMapColumns, 'K'));
}

void CheckFreeLots(CheckContext &context, int lots, int line)
{
    // Example: 12 lots give a warning that a street of more than 12 buildings cannot be placed. 1
    // lot reads "1 free lot" and is an error. 30 or more lots give no message.
    const std::string count = std::to_string(lots) + " free lot" + (lots == 1 ? "" : "s");
    if (lots < kStartBuildings)
        context.error(line, "the map has only " + count +
                                " (\"K\"): the 7 buildings of a new street cannot all be placed");
    else if (lots < kMostBuildings)
        context.warning(line, "the map has only " + count + " (\"K\"): a street of more than " +
                                  std::to_string(lots) +
                                  " buildings cannot be placed (the count goes up to 30)");
}

void CheckMap(CheckContext &context, DataFileReader &file, LoadOutcome &outcome)
{
    int lots = 0;
    bool whole = true;
    // Every row is checked even after a bad one, so each bad row is reported. A file that ends
    // early stops the check at once, without counting lots.
    for (int row = 0; row < kMapRows; ++row) {
        const std::optional<std::string> line = NextLine(file);
        if (!line) {
            context.error(file.lineNumber(), "the file ends after " + std::to_string(row) +
                                                 " of the 9 map rows of \"[City Map]\" (line " +
                                                 std::to_string(outcome.cityMapLine) + ")");
            return;
        }
        const std::optional<int> rowLots = CheckMapRow(context, *line, row, file.lineNumber());
        // With a bad row the build fails before any placement, so lots do not matter.
        whole = whole && rowLots.has_value();
        lots += rowLots.value_or(0);
    }
    if (whole)
        CheckFreeLots(context, lots, outcome.cityMapLine);
}

// Reads the names as the load does; false when the load stops among them.
bool CheckNames(CheckContext &context, DataFileReader &file, LoadOutcome &outcome,
                std::string &lastLine)
{
    const std::string names =
        "\"[WardNames]\" (line " + std::to_string(outcome.wardNamesLine) + ")";
    // The first line after the header is read and not used; the count line is read only if that
    // line exists.
    const std::optional<std::string> unused = NextLine(file);
    const std::optional<std::string> countText = unused ? NextLine(file) : std::nullopt;
    if (!countText) {
        context.error(file.lineNumber(), "the file ends before the count line of " + names);
        return false;
    }
    lastLine = *countText;
    outcome.countLine = file.lineNumber();
    const double count = ParseNumber(lastLine);
    int lastWard = 0;
    try {
        // A count of n means names 0 to n - 1: a count of 3 gives lastWard 2, and 0 or less gives
        // no names. A count outside the 16-bit range is refused here.
        lastWard = RoundToInt16(count - 1);
    } catch (const Failure &) {
        context.error(file.lineNumber(),
                      "the name count " + FormatNumber(count) + " does not fit a 16-bit number");
        return false;
    }
    for (int ward = 0; ward <= lastWard; ++ward) {
        const std::optional<std::string> name = NextLine(file);
        if (!name) {
            context.error(file.lineNumber(), "the file ends after " + std::to_string(ward) +
                                                 " of the " + std::to_string(lastWard + 1) +
                                                 " ward names of " + names);
            return false;
        }
        // The end-of-file check comes first, so a file that ends among the names is reported as
        // that rather than as too many names.
        if (ward >= kWardOptions) {
            context.error(file.lineNumber(),
                          "a seventh ward name: the window has six ward options, so the load "
                          "stops here and the map is not read");
            return false;
        }
        // lastLine keeps the last line read, which is the count or the final name, because the
        // search for the map header starts with that line.
        lastLine = *name;
        outcome.nameLines.push_back(file.lineNumber());
    }
    return true;
}

} // namespace

LoadOutcome CheckWardNamesAndMap(CheckContext &context)
{
    LoadOutcome outcome;
    DataFileReader file(context.path);
    // Skips past the header line, and the reader's line number afterwards is taken as the
    // section's line.
    if (!file.skipPastLine(kWardNamesHeader)) {
        context.error(context.endLine(), "no \"[WardNames]\" section: the load fails, so no ward "
                                         "names and no map are read");
        return outcome;
    }
    outcome.wardNamesLine = file.lineNumber();
    std::string lastLine;
    if (!CheckNames(context, file, outcome, lastLine))
        return outcome;

    // The map is searched for from where the names end, starting with the line just read.
    if (lastLine == kCityMapHeader) {
        outcome.cityMapLine = file.lineNumber();
    } else if (file.skipPastLine(kCityMapHeader)) {
        outcome.cityMapLine = file.lineNumber();
    } else {
        // A result of 0 is taken to mean the header appears nowhere. Any other result means it
        // stood earlier, where the forward search cannot reach.
        const int before = context.index.find(kCityMapHeader);
        if (before != 0)
            context.error(before, "\"[City Map]\" stands before the end of the ward names of "
                                  "\"[WardNames]\" (line " +
                                      std::to_string(outcome.wardNamesLine) +
                                      "), but the map is searched for after them: the load fails");
        else
            context.error(context.endLine(), "no \"[City Map]\" section: the load fails");
        return outcome;
    }
    // The map is read only when its header was found after the names.
    CheckMap(context, file, outcome);
    return outcome;
}

} // namespace street::check
