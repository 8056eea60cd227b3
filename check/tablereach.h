#pragma once

#include "rolldistribution.h"
#include "street/table.h"

#include <string>
#include <utility>
#include <vector>

namespace street::check {

// Runs of whole rolls, each from `first` to `second`, in rising order.
using RollRuns = std::vector<std::pair<int, int>>;

// Which row of a table each roll of its dice finds, as LookupTable finds it.
struct TableReach {
    std::vector<double> rowChances; // for every row of the table, blank rows included
    double noRowChance = 0;         // rolls that find no row: the lookup reports them
    RollRuns noRowRolls;
    RollRuns blankRowRolls; // rolls that find a row after the rows read from the file
};

// `fileRows` rows of `table` came from the file; the rows after them are blank.
TableReach ReachOf(const RandomTable &table, std::size_t fileRows, const RollDistribution &rolls);

// "3", "19 to 20" or "1, 4 to 6".
std::string FormatRolls(const RollRuns &runs);

// A chance as a percentage with two decimals, "12.50%", whatever the locale.
std::string FormatPercent(double chance);

} // namespace street::check
