/*
 * Counts, for each label and table header, how often each row has been drawn by a street's
 * buildings, and turns those counts into a filter for the next draw. RowsHeld fills the counts
 * from existing details, finding each detail's row from its text. passOver then names the
 * reachable rows drawn more often than the least drawn one, so draws spread evenly over the rows
 * the dice can reach.
 */
#include "drawnrows.h"

#include "detailrowfit.h"
#include "detailtables.h"

#include <algorithm>
#include <limits>

namespace street {

void DrawnRows::add(const std::string &label, const std::string &header, std::size_t row)
{
    std::vector<int> &counts = m_counts[{label, header}];
    // The vector grows on demand, with zeros for rows never drawn.
    if (counts.size() <= row)
        counts.resize(row + 1, 0);
    ++counts[row];
}

bool DrawnRows::holds(const std::string &label, const std::string &header) const
{
    return m_counts.contains({label, header});
}

std::function<bool(std::size_t row)> DrawnRows::passOver(const std::string &label,
                                                         const std::string &header,
                                                         const std::vector<bool> &reachable) const
{
    const auto found = m_counts.find({label, header});
    if (found == m_counts.end())
        return {};
    const std::vector<int> &counts = found->second;
    const auto countOf = [&counts](std::size_t row) {
        return row < counts.size() ? counts[row] : 0;
    };
    // For example, if reachable rows 0 to 2 have counts 1, 2 and 1, least is 1 and only row 1 is
    // passed over. Once all three reach 2, none is.
    int least = std::numeric_limits<int>::max();
    for (std::size_t row = 0; row < reachable.size(); ++row) {
        if (reachable[row])
            least = std::min(least, countOf(row));
    }
    // When no row is reachable, as with an empty or unreadable table, there is nothing to pass
    // over.
    if (least == std::numeric_limits<int>::max())
        return {};
    // The filter holds references to `reachable` and to this object's counts, not copies, and
    // least is fixed when the filter is made.
    return [&reachable, &counts, least](std::size_t row) {
        const int count = row < counts.size() ? counts[row] : 0;
        // Unreachable rows are never passed over, whatever their count.
        return row < reachable.size() && reachable[row] && count > least;
    };
}

DrawnRows RowsHeld(DetailTables &tables, std::span<const BuildingRecord> buildings,
                   std::optional<std::size_t> except)
{
    DrawnRows held;
    for (std::size_t index = 0; index < buildings.size(); ++index) {
        // An empty `except` equals no index, so every building is counted.
        if (index == except)
            continue;
        const BuildingRecord &building = buildings[index];
        for (const BuildingDetail &detail : building.Details) {
            for (const DetailLine &line : tables.lines()) {
                if (line.label != detail.label || !DetailAppliesTo(line, building.Type))
                    continue;
                if (const std::optional<std::size_t> row =
                        tables.rowOfText(line.header, detail.text)) {
                    held.add(line.label, line.header, *row);
                    // Each detail counts once, in the first applicable line of its label whose
                    // table fits its text.
                    break;
                }
            }
        }
    }
    return held;
}

} // namespace street
