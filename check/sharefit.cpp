#include "sharefit.h"

#include "rolldistribution.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace street::check {

namespace {

// A hair under 0.1 percentage points, so sums of chances that land on it still count.
constexpr double kTolerance = 0.001 - 1e-9;
constexpr int kMostSides = 32767;
// Sides are tried one by one up to here, then in steps of a twentieth.
constexpr int kOneByOneSides = 2000;

struct Fit {
    RollShares rolls;
    double worst = 0; // the largest difference of a row's chance from its share
};

// Each cut falls where the chance of the rolls so far comes nearest the shares so far, leaving a
// roll for every row after it.
Fit FitWithSides(const std::vector<double> &shares, int sides)
{
    const RollDistribution rolls(DiceExpression{1, static_cast<std::int16_t>(sides), 0});
    std::vector<double> below(static_cast<std::size_t>(sides) + 2, 0.0); // [r]: rolls under r
    for (int roll = 0; roll <= sides; ++roll)
        below[roll + 1] = below[roll] + rolls.chanceOf(roll);

    const int rows = static_cast<int>(shares.size());
    Fit fit{{sides, {}}, 0};
    double asked = 0;
    int previous = -1;
    for (int row = 0; row < rows; ++row) {
        asked += shares[row];
        int high = sides;
        if (row + 1 < rows) {
            const auto from = below.begin() + previous + 2;
            const auto to = below.begin() + (sides - (rows - 1 - row)) + 2;
            auto at = std::lower_bound(from, to, asked);
            if (at == to || (at != from && asked - *(at - 1) < *at - asked))
                --at;
            high = static_cast<int>(at - below.begin()) - 1;
        }
        const double chance = below[high + 1] - below[previous + 1];
        fit.worst = std::max(fit.worst, std::fabs(chance - shares[row]));
        fit.rolls.highs.push_back(high);
        previous = high;
    }
    return fit;
}

} // namespace

RollShares FitShares(const std::vector<double> &shares)
{
    std::optional<Fit> best;
    for (int sides = std::max(1, static_cast<int>(shares.size()) - 1);;
         sides = sides < kOneByOneSides ? sides + 1 : std::min(kMostSides, sides + sides / 20)) {
        Fit fit = FitWithSides(shares, sides);
        if (fit.worst <= kTolerance)
            return std::move(fit.rolls);
        if (!best || fit.worst < best->worst)
            best = std::move(fit);
        if (sides == kMostSides)
            return std::move(best->rolls);
    }
}

} // namespace street::check
