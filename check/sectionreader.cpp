#include "sectionreader.h"

#include "street/datafilereader.h"

namespace street::check {

std::optional<CheckedSection> ReadCheckedSection(const std::string &path, const std::string &header,
                                                 int items)
{
    DataFileReader file(path);
    if (!file.skipPastLine(header))
        return std::nullopt;
    CheckedSection section;
    section.header = header;
    section.headerLine = file.lineNumber();
    TableSectionLines lines;
    try {
        TableSection read = ReadTableSection(file, header, items, &lines);
        section.dice = std::move(read.dice);
        section.table = std::move(read.table);
    } catch (const Failure &failure) {
        if (failure.kind() == FailureKind::Platform)
            throw;
        section.failure = failure;
    }
    section.diceLine = lines.diceLine;
    section.countLine = lines.countLine;
    section.count = lines.count;
    section.rows = std::move(lines.rows);
    section.stopLine = file.lineNumber();
    std::string next;
    if (!section.failure && file.readLine(next))
        section.nextLine = std::move(next);
    return section;
}

} // namespace street::check
