#pragma once

#include <vector>

namespace street::check {

// The rolls of one die shared out among the rows of a table, in order.
struct RollShares {
    int sides = 0;          // the die: "1d" + sides, rolling 0 to sides
    std::vector<int> highs; // row i takes the rolls after highs[i - 1] (from 0) up to highs[i]
};

// `shares`: each above 0, adding up to 1, at most 32767 of them. The die of the fewest sides
// that gives every row its share to within 0.1 percentage points (each die of the data file adds
// 0 to S, the two ends half as often), else the closest one tried; every row gets a roll.
RollShares FitShares(const std::vector<double> &shares);

} // namespace street::check
