#include "sectionreader.h"

#include "street/datafilereader.h"
#include "street/numbers.h"
#include "street/tablerowreader.h"

namespace street::check {

namespace {

// The rows a draw reads for `count`, or nothing when a draw refuses the count.
std::optional<int> RowsRead(double count)
{
    try {
        if (RoundToInt16(count) < 0)
            return std::nullopt;
        return RoundToInt16(count - 1) + 1;
    } catch (const Failure &) {
        return std::nullopt;
    }
}

// Follows the reading of a draw line by line, noting where each part stands, up to where it
// stops. The table and any failure are the core's own.
void NoteLines(DataFileReader &file, CheckedSection &section, int items)
{
    std::string line;
    if (!file.readLine(line))
        return;
    section.dice = line;
    section.diceLine = file.lineNumber();
    if (!file.readLine(line))
        return;
    section.countLine = file.lineNumber();
    section.count = ParseNumber(line);
    const std::optional<int> rows = RowsRead(section.count);
    if (!rows)
        return;
    TableRowReader reader(file, section.header);
    for (int row = 0; row < *rows; ++row) {
        reader.readNumber("Low");
        const int first = file.lineNumber();
        reader.readNumber("High");
        for (int item = 2; item < items; ++item)
            reader.readItem();
        section.rows.push_back({first, file.lineNumber()});
    }
}

} // namespace

std::optional<CheckedSection> ReadCheckedSection(const std::string &path, const std::string &header,
                                                 int items)
{
    DataFileReader file(path);
    if (!file.skipPastLine(header))
        return std::nullopt;
    CheckedSection section;
    section.header = header;
    section.headerLine = file.lineNumber();
    try {
        section.table = ReadTableSection(path, header, items).table;
    } catch (const Failure &failure) {
        if (failure.kind() == FailureKind::Platform)
            throw;
        section.failure = failure;
    }
    try {
        NoteLines(file, section, items);
    } catch (const Failure &failure) {
        // The draw stops here too; its own failure is the one kept.
        if (failure.kind() == FailureKind::Platform)
            throw;
    }
    section.stopLine = file.lineNumber();
    std::string next;
    if (!section.failure && file.readLine(next))
        section.nextLine = std::move(next);
    return section;
}

} // namespace street::check
