#include "streetreportlines.h"

#include "street/detailtext.h"

namespace output {

namespace {

std::string Joined(std::string_view label, std::string_view text)
{
    std::string line(label);
    line += text;
    return line;
}

} // namespace

std::vector<std::string> ShopLines(const street::BuildingRecord &record)
{
    std::vector<std::string> lines{
        Joined("Shop Type: ", record.Type), Joined("Shop Location: ", record.Location),
        Joined("Shop Description: ", record.Description), Joined("Shop Notes: ", record.Notes)};
    for (const street::BuildingDetail &detail : record.Details)
        lines.push_back(street::DetailLineText(detail));
    return lines;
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
