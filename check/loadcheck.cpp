/*
 * Runs the street-data reader over the file as the window's load would, gathering each map row
 * through a sink callback and catching the Failure that stops the load. The rows read are checked
 * whether or not the load failed, and free lots are counted only when all nine rows were read and
 * every one was valid. A failure then becomes a single error, placed by how far the read got as
 * recorded in StreetDataLines. The line positions reached are returned for the checks that follow.
 */
#include "loadcheck.h"

#include "missingsection.h"
#include "street/datafilereader.h"
#include "street/describe.h"
#include "street/failure.h"
#include "street/model.h"
#include "street/sections.h"
#include "street/streetdatareader.h"

#include <algorithm>
#include <optional>

namespace street::check {

namespace {

// The street the window starts with.
constexpr int kStartBuildings = 7;

// A map row's text as read, with its own file line, so each row's findings point at that row.
struct MapRow {
    std::string text;
    int line = 0;
};

// Numbers ending in 11, 12 or 13 always take "th", so 12 gives "12th" and 112 gives "112th", while
// 22 gives "22nd" through the last digit.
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
    // Only the first kMapColumns cells are scanned, so a long row's extra characters are never
    // letter-checked; the first bad letter rejects the row at once.
    const std::size_t cells = std::min<std::size_t>(line.size(), kMapColumns);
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
    // Letters are checked before length, so a short row holding a bad letter reports the letter,
    // not the length.
    if (line.size() < kMapColumns) {
        context.error(lineNumber, name + " has " + std::to_string(line.size()) +
                                      " letters, not 18: the blanks that fill it up are not "
                                      "map letters");
        return std::nullopt;
    }
    if (line.size() > kMapColumns)
        context.warning(lineNumber, name + " has " + std::to_string(line.size()) +
                                        " characters: only the first 18 are read");
    // Free lots are the "K" cells among the first 18 only.
    return static_cast<int>(std::count(line.begin(), line.begin() + kMapColumns, 'K'));
}

void CheckFreeLots(CheckContext &context, int lots, int line)
{
    // Example: 1 gives "1 free lot", 5 gives "5 free lots".
    const std::string count = std::to_string(lots) + " free lot" + (lots == 1 ? "" : "s");
    // Below 7 the new street cannot be built at all, an error; from 7 up to below kMostBuildings
    // only larger streets fail, a warning.
    if (lots < kStartBuildings)
        context.error(line, "the map has only " + count +
                                " (\"K\"): the 7 buildings of a new street cannot all be placed");
    else if (lots < kMostBuildings)
        context.warning(line, "the map has only " + count + " (\"K\"): a street of more than " +
                                  std::to_string(lots) +
                                  " buildings cannot be placed (the count goes up to 30)");
}

// Checks the map rows the load read; the free lots only when it read all 9.
void CheckMap(CheckContext &context, const std::vector<MapRow> &rows, int cityMapLine)
{
    int lots = 0;
    // Exact count: a load that stopped partway leaves fewer rows, and the lot total would then be
    // meaningless.
    bool whole = rows.size() == static_cast<std::size_t>(kMapRows);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::optional<int> rowLots =
            CheckMapRow(context, rows[row].text, static_cast<int>(row), rows[row].line);
        // With a bad row the build fails before any placement, so lots do not matter.
        whole = whole && rowLots.has_value();
        // Invalid rows add 0; the sum is then unused because whole is already false.
        lots += rowLots.value_or(0);
    }
    if (whole)
        CheckFreeLots(context, lots, cityMapLine);
}

// Where the load stopped, from how far it got, in the checker's words; `stop` is the line the
// failure stopped on.
void NoteLoadFailure(CheckContext &context, const Failure &failure, const StreetDataLines &read,
                     int stop)
{
    const std::string names = "\"[WardNames]\" (line " + std::to_string(read.wardNamesLine) + ")";
    // The branches go by failure kind first, then by the first position the read never reached, in
    // the order the load reads them.
    if (failure.kind() == FailureKind::Overflow) {
        context.error(stop, "the name count " + FormatNumber(read.count) +
                                " does not fit a 16-bit number");
    } else if (failure.kind() == FailureKind::NoSuchControl) {
        context.error(stop, "a seventh ward name: the window has six ward options, so the load "
                            "stops here and the map is not read");
    } else if (read.wardNamesLine == 0) {
        const MissingSection missing =
            DescribeMissingSection(context, kWardNamesHeader, context.endLine());
        context.error(missing.line,
                      missing.opening + ": the load fails, so no ward names and no map are read");
    } else if (read.countLine == 0) {
        context.error(stop, "the file ends before the count line of " + names);
    } else if (static_cast<int>(read.nameLines.size()) < read.names) {
        context.error(stop, "the file ends after " + std::to_string(read.nameLines.size()) +
                                " of the " + std::to_string(read.names) + " ward names of " +
                                names);
    } else if (read.cityMapLine == 0) {
        // A zero from find means the header is absent; any other value is a "[City Map]" that the
        // load skipped because it lies before the names end.
        const int before = context.index.find(kCityMapHeader);
        if (before != 0)
            context.error(before, "\"[City Map]\" stands before the end of the ward names of "
                                  "\"[WardNames]\" (line " +
                                      std::to_string(read.wardNamesLine) +
                                      "), but the map is searched for after them: the load fails");
        else {
            const MissingSection missing =
                DescribeMissingSection(context, kCityMapHeader, context.endLine());
            context.error(missing.line, missing.opening + ": the load fails");
        }
    } else {
        context.error(stop, "the file ends after " + std::to_string(read.mapLines.size()) +
                                " of the 9 map rows of \"[City Map]\" (line " +
                                std::to_string(read.cityMapLine) + ")");
    }
}

} // namespace

LoadOutcome CheckWardNamesAndMap(CheckContext &context)
{
    DataFileReader file = context.text.reader();
    StreetDataLines read;
    std::vector<MapRow> rows;
    std::optional<Failure> failure;
    StreetDataSink sink;
    // Rows arrive in file order, so the row index the sink passes is not needed.
    sink.mapRow = [&](int, const std::string &text, int line) { rows.push_back({text, line}); };
    // The Failure is caught rather than passed on, so `read` keeps the partial progress that
    // NoteLoadFailure relies on.
    try {
        ReadStreetData(file, sink, &read);
    } catch (const Failure &stopped) {
        failure = stopped;
    }
    // Map findings are recorded before the failure's, and use whatever rows arrived before the
    // stop.
    CheckMap(context, rows, read.cityMapLine);
    if (failure)
        NoteLoadFailure(context, *failure, read, file.lineNumber());
    // Positions are returned even after a failure, with 0 for those not reached.
    return {read.wardNamesLine, read.countLine, read.nameLines, read.cityMapLine};
}

} // namespace street::check
