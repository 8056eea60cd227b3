#include "whoswhotable.h"

#include "street/locationcell.h"
#include "street/whoswho.h"
#include "usertextlines.h"

namespace output {

namespace {

std::string OneLine(std::string_view text)
{
    std::string line;
    for (const std::string_view part : UserTextLines(text)) {
        if (!line.empty())
            line += ' ';
        line += part;
    }
    return line;
}

} // namespace

std::vector<std::string> WhosWhoHeader(std::span<const std::string> labels)
{
    std::vector<std::string> header{"No.", "Location", "Type"};
    header.insert(header.end(), labels.begin(), labels.end());
    return header;
}

std::vector<std::string> WhosWhoRow(int number, const street::BuildingRecord &record,
                                    std::span<const std::string> labels)
{
    std::vector<std::string> row{std::to_string(number),
                                 street::CellOfLocation(record.Location) ? record.Location
                                                                         : std::string(),
                                 OneLine(record.Type)};
    for (const std::string &label : labels)
        row.push_back(OneLine(street::DetailTextOf(record, label)));
    return row;
}

} // namespace output
