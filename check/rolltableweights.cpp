#include "rolltableweights.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace street::check {

namespace {

// A share of 1/kFinestTotal is 0.001 percentage points: rounding to it keeps every share within
// the two decimals the odds print.
constexpr std::int64_t kFinestTotal = 100'000;

// Each die of S sides falls on 2S equally likely half steps (0 and S take one, the values between
// them two), so the dice give (2S)^count equally likely outcomes and every chance is a whole
// number of them. When that number is small enough, it is the total and the weights are exact;
// else the finest total, rounded.
std::int64_t TotalFor(const DiceExpression &dice)
{
    if (dice.sides <= 0 || dice.count <= 0)
        return 1;
    std::int64_t outcomes = 1;
    for (int die = 0; die < dice.count; ++die) {
        outcomes *= 2 * static_cast<std::int64_t>(dice.sides);
        if (outcomes > kFinestTotal)
            return kFinestTotal;
    }
    return outcomes;
}

// Whole weights totalling `total`, each the floor of its exact share or one more: the units left
// after the floors go to the largest remainders, earliest first among equals.
std::vector<std::int64_t> LargestRemainders(const std::vector<double> &chances, std::int64_t total)
{
    std::vector<std::int64_t> weights;
    std::vector<double> remainders;
    for (const double chance : chances) {
        const double exact = chance * static_cast<double>(total);
        // Shares that are whole numbers in exact arithmetic may come out a hair below them.
        const double floor = std::floor(exact + 1e-9);
        weights.push_back(static_cast<std::int64_t>(floor));
        remainders.push_back(exact - floor);
    }
    std::vector<std::size_t> order(chances.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return remainders[a] > remainders[b]; });
    std::int64_t left = total - std::accumulate(weights.begin(), weights.end(), std::int64_t{0});
    for (std::size_t i = 0; left > 0 && i < order.size(); ++i, --left)
        ++weights[order[i]];
    return weights;
}

std::string JoinedTexts(const std::vector<std::string> &texts)
{
    std::string joined;
    for (const std::string &text : texts)
        joined += (joined.empty() ? "" : " | ") + text;
    return joined;
}

} // namespace

WeightedTable WeightsOf(const SectionOdds &section)
{
    std::vector<std::string> texts;
    std::vector<double> chances;
    for (const RowOdds &row : section.rows) {
        texts.push_back(JoinedTexts(row.texts));
        chances.push_back(row.chance);
    }
    texts.insert(texts.end(), {kBlankRowResult, kNoRowResult, kOverflowResult});
    chances.insert(chances.end(),
                   {section.blankRowChance, section.noRowChance, section.overflowChance});

    std::vector<std::int64_t> weights = LargestRemainders(chances, TotalFor(section.expression));
    // Common factors are dropped, so a table of halves rolls 1d2, not 1d40.
    const std::int64_t common =
        std::accumulate(weights.begin(), weights.end(), std::int64_t{0},
                        [](std::int64_t a, std::int64_t b) { return std::gcd(a, b); });
    WeightedTable table;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const std::int64_t weight = weights[i] / std::max<std::int64_t>(common, 1);
        table.total += weight;
        if (weight > 0)
            table.results.push_back({std::move(texts[i]), weight});
    }
    return table;
}

} // namespace street::check
