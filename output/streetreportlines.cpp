#include "streetreportlines.h"

namespace output {

namespace {

std::string Joined(std::string_view label, std::string_view text)
{
    std::string line(label);
    line += text;
    return line;
}

} // namespace

std::array<std::string, 4> ShopLines(const street::BuildingRecord &record)
{
    return {Joined("Shop Type: ", record.Type), Joined("Shop Location: ", record.Location),
            Joined("Shop Description: ", record.Description), Joined("Shop Notes: ", record.Notes)};
}

std::vector<std::string> StreetReportLines(std::string_view version, std::string_view wardCaption,
                                           std::span<const street::BuildingRecord> records)
{
    std::vector<std::string> lines{Joined("Karvo Orvane Version: ", version), "",
                                   Joined("Ward: ", wardCaption), ""};
    for (const street::BuildingRecord &record : records) {
        for (std::string &line : ShopLines(record))
            lines.push_back(std::move(line));
        lines.emplace_back();
    }
    return lines;
}

} // namespace output
