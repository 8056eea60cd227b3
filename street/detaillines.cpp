/*
 * Reads the "[Details]" section into one DetailLine per row and decides which lines apply to a
 * building's type. Reading goes in a fixed order: one body line skipped, the count line, then
 * count rows of label, types and header through a TableRowReader. Line numbers go into `body` as
 * each is reached, so a caller still sees them when a later read throws.
 */
#include "detaillines.h"

#include "datafilereader.h"
#include "describe.h"
#include "failure.h"
#include "numbers.h"
#include "table.h"
#include "tablerowreader.h"

#include <algorithm>

namespace street {

namespace {

// The types of a line's second item: split at ";", blanks at either end of each dropped, empty
// ones left out.
std::vector<std::string> SplitTypes(std::string_view item)
{
    // For example " Shop ; ;Inn" gives "Shop" and "Inn".
    std::vector<std::string> types;
    while (!item.empty()) {
        const std::size_t semicolon = item.find(';');
        std::string_view type = item.substr(0, semicolon);
        item =
            semicolon == std::string_view::npos ? std::string_view() : item.substr(semicolon + 1);
        const std::size_t first = type.find_first_not_of(' ');
        // The item has already been advanced past this type, so skipping a blank one cannot loop
        // forever.
        if (first == std::string_view::npos)
            continue;
        // Only spaces are trimmed; a tab stays part of the type.
        type = type.substr(first, type.find_last_not_of(' ') - first + 1);
        types.emplace_back(type);
    }
    return types;
}

} // namespace

std::vector<DetailLine> ReadDetailLines(DataFileReader &file, DetailsBodyLines *body)
{
    // Lets the reads below record line numbers without checking whether the caller asked for them.
    DetailsBodyLines unasked;
    DetailsBodyLines &read = body ? *body : unasked;
    ReadBodyLine(file, kDetailsHeader, "first line");
    read.unreadLine = file.lineNumber();
    const CountLine count = ReadCountLine(file, kDetailsHeader);
    read.countLine = count.line;
    const std::int16_t last = LastIndexOf(count, "detail", kDetailsHeader, file);
    std::vector<DetailLine> lines;
    TableRowReader reader(file, kDetailsHeader);
    // Runs last + 1 rows; a negative last runs none.
    for (int row = 0; row <= last; ++row) {
        reader.startRow(row, last + 1);
        DetailLine &line = lines.emplace_back();
        line.label = reader.readText();
        // Taken after the label is read, so it is the line the label stands on.
        line.line = file.lineNumber();
        line.types = SplitTypes(reader.readText());
        line.header = reader.readText();
    }
    return lines;
}

bool DetailTypeMatches(std::string_view type, std::string_view buildingType)
{
    // For "Shop, Pawnbroker" find gives 4 and the prefix is "Shop"; with no comma the prefix is
    // the whole type, the same as the second test.
    return type == "*" || type == buildingType ||
           type == buildingType.substr(0, buildingType.find(','));
}

bool DetailAppliesTo(const DetailLine &line, std::string_view buildingType)
{
    return std::any_of(line.types.begin(), line.types.end(), [&](const std::string &type) {
        return DetailTypeMatches(type, buildingType);
    });
}

} // namespace street
