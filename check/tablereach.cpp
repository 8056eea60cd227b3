#include "tablereach.h"

#include <algorithm>
#include <charconv>

namespace street::check {

namespace {

void AddRoll(RollRuns &runs, int roll)
{
    if (!runs.empty() && runs.back().second == roll - 1)
        runs.back().second = roll;
    else
        runs.emplace_back(roll, roll);
}

} // namespace

TableReach ReachOf(const RandomTable &table, std::size_t fileRows, const RollDistribution &rolls)
{
    TableReach reach;
    reach.rowChances.assign(table.size(), 0.0);
    // A roll finds the first row whose High reaches it: the first place the running most reaches
    // it.
    std::vector<int> reaching;
    for (const TableRow &row : table)
        reaching.push_back(reaching.empty() ? row.High : std::max<int>(reaching.back(), row.High));

    for (int roll = rolls.lowest(); roll <= rolls.highest(); ++roll) {
        const double chance = rolls.chanceOf(roll);
        if (chance == 0.0)
            continue;
        const auto found = std::lower_bound(reaching.begin(), reaching.end(), roll);
        if (found == reaching.end()) {
            reach.noRowChance += chance;
            AddRoll(reach.noRowRolls, roll);
            continue;
        }
        const auto row = static_cast<std::size_t>(found - reaching.begin());
        reach.rowChances[row] += chance;
        if (row >= fileRows)
            AddRoll(reach.blankRowRolls, roll);
    }
    return reach;
}

std::string FormatRolls(const RollRuns &runs)
{
    std::string text;
    for (const auto &[first, last] : runs) {
        if (!text.empty())
            text += ", ";
        text += std::to_string(first);
        if (last != first)
            text += " to " + std::to_string(last);
    }
    return text;
}

std::string FormatPercent(double chance)
{
    char buffer[32];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, chance * 100, std::chars_format::fixed, 2);
    return std::string(buffer, error == std::errc() ? end : buffer) + "%";
}

} // namespace street::check
