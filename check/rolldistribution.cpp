#include "rolldistribution.h"

#include <algorithm>
#include <numeric>

namespace street::check {

namespace {

constexpr int kHighestTotal = 32767;
constexpr int kLowestRoll = -32768;
// Chances below this are dropped: no output shows them, and their denormal arithmetic would make
// thousands of dice slow.
constexpr double kNegligible = 1e-300;

// The chances of the dice totals so far; totals outside first..last have no chance.
struct Totals {
    std::vector<double> chances{1.0};
    int first = 0;
    int last = 0;

    double sum() const
    {
        return std::accumulate(chances.begin() + first, chances.begin() + last + 1, 0.0);
    }
};

// One more die of `sides` (at least 1). What passes the highest total is left out; `next` and
// `prefix` are working space kept from die to die.
void AddDie(Totals &totals, int sides, std::vector<double> &next, std::vector<double> &prefix)
{
    const int first = totals.first;
    const int last = totals.last;
    const int newLast = std::min(last + sides, kHighestTotal);
    const std::vector<double> &chances = totals.chances;
    prefix.assign(static_cast<std::size_t>(last - first) + 2, 0.0); // prefix[i]: first..first+i-1
    std::partial_sum(chances.begin() + first, chances.begin() + last + 1, prefix.begin() + 1);
    next.resize(std::max(next.size(), static_cast<std::size_t>(newLast) + 1));

    const double inner = 1.0 / sides;
    const double end = inner / 2;
    int newFirst = newLast + 1;
    int reached = first - 1;
    for (int total = first; total <= newLast; ++total) {
        // The die adds 1..sides-1 to the totals from total-sides+1 to total-1.
        const int from = std::max(first, total - sides + 1);
        const int to = std::min(last, total - 1);
        double chance = from <= to ? (prefix[to - first + 1] - prefix[from - first]) * inner : 0.0;
        if (total <= last)
            chance += chances[total] * end; // the die adds 0
        if (total - sides >= first && total - sides <= last)
            chance += chances[total - sides] * end; // the die adds sides
        if (chance < kNegligible)
            chance = 0.0;
        next[total] = chance;
        if (chance > 0.0) {
            newFirst = std::min(newFirst, total);
            reached = total;
        }
    }
    std::swap(totals.chances, next);
    totals.first = newFirst;
    totals.last = reached;
}

} // namespace

RollDistribution::RollDistribution(const DiceExpression &dice)
{
    Totals totals;
    std::vector<double> next;
    std::vector<double> prefix;
    // A die of no sides draws a value but always adds 0.
    if (dice.sides > 0) {
        for (int die = 0; die < dice.count && totals.first <= totals.last; ++die) {
            const bool canOverflow = totals.last + dice.sides > kHighestTotal;
            const double before = canOverflow ? totals.sum() : 0.0;
            AddDie(totals, dice.sides, next, prefix);
            if (canOverflow)
                m_overflow += before - (totals.first <= totals.last ? totals.sum() : 0.0);
        }
    }

    // The modifier may push rolls out of the 16-bit range: those rolls fail as well.
    const int first = std::max(totals.first, kLowestRoll - dice.modifier);
    const int last = std::min(totals.last, kHighestTotal - dice.modifier);
    for (int total = totals.first; total <= totals.last; ++total) {
        if (total < first || total > last)
            m_overflow += totals.chances[total];
    }
    if (first <= last) {
        m_lowest = first + dice.modifier;
        m_chances.assign(totals.chances.begin() + first, totals.chances.begin() + last + 1);
    }
    m_overflow = std::clamp(m_overflow, 0.0, 1.0);
}

double RollDistribution::chanceOf(int roll) const
{
    const long index = static_cast<long>(roll) - m_lowest;
    if (index < 0 || index >= static_cast<long>(m_chances.size()))
        return 0.0;
    return m_chances[static_cast<std::size_t>(index)];
}

} // namespace street::check
