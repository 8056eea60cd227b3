#include "sectionreader.h"

namespace street::check {

std::optional<CheckedSection> ReadCheckedSection(const DataText &text, const std::string &header,
                                                 int items)
{
    const std::optional<LinePlace> place = text.after(header);
    if (!place)
        return std::nullopt;
    DataFileReader file = text.reader(*place);
    CheckedSection section;
    section.header = header;
    section.headerLine = file.lineNumber();
    TableSectionLines lines;
    try {
        TableSection read = ReadTableSection(file, header, items, &lines);
        section.dice = std::move(read.dice);
        section.table = std::move(read.table);
    } catch (const Failure &failure) {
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
