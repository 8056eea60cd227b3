/*
 * Lists the detail labels that apply to every building type, those whose types include "*". It
 * also finds a building's detail text by its label.
 */
#include "whoswho.h"

#include "datatext.h"
#include "failure.h"

#include <algorithm>

namespace street {

std::vector<std::string> EveryTypeDetailLabels(const std::string &dataFilePath)
{
    std::vector<std::string> labels;
    try {
        const std::shared_ptr<const DataText> text = ReadDataText(dataFilePath);
        const DetailLinesRead &read = text->detailLines();
        // A failed detail-line read yields no labels at all rather than a partial list.
        if (read.failure)
            return labels;
        for (const DetailLine &line : read.lines) {
            const bool everyType = std::ranges::find(line.types, "*") != line.types.end();
            // Duplicate labels are dropped, and the order of first appearance is kept.
            if (everyType && std::ranges::find(labels, line.label) == labels.end())
                labels.push_back(line.label);
        }
    } catch (const Failure &) {
        // Labels gathered before the failure are dropped, as above.
        labels.clear();
    }
    return labels;
}

std::string DetailTextOf(const BuildingRecord &building, std::string_view label)
{
    // The first detail with this label wins; a missing label gives "", which looks the same as
    // empty text.
    const auto detail = std::ranges::find(building.Details, label, &BuildingDetail::label);
    return detail != building.Details.end() ? detail->text : std::string();
}

} // namespace street
