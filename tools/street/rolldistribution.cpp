#include "rolldistribution.h"

#include <algorithm>
#include <numeric>

namespace street::check {

namespace {

constexpr int kHighestTotal = 32767;
constexpr int kLowestRoll = -32768;

// One more die of `sides` (at least 1) on the totals 0..totals.size()-1; what passes the highest
// total is left out.
std::vector<double> AddDie(const std::vector<double> &totals, int sides)
{
    const int lastTotal = static_cast<int>(totals.size()) - 1;
    const int lastNew = std::min(lastTotal + sides, kHighestTotal);
    std::vector<double> prefix(totals.size() + 1, 0.0); // prefix[i]: the sum of totals[0..i-1]
    std::partial_sum(totals.begin(), totals.end(), prefix.begin() + 1);

    const double inner = 1.0 / sides;
    const double end = inner / 2;
    std::vector<double> next(static_cast<std::size_t>(lastNew) + 1, 0.0);
    for (int total = 0; total <= lastNew; ++total) {
        // The die adds 1..sides-1 to the totals from total-sides+1 to total-1.
        const int from = std::max(0, total - sides + 1);
        const int to = std::min(total - 1, lastTotal);
        double chance = from <= to ? (prefix[to + 1] - prefix[from]) * inner : 0.0;
        if (total <= lastTotal)
            chance += totals[total] * end; // the die adds 0
        if (total - sides >= 0 && total - sides <= lastTotal)
            chance += totals[total - sides] * end; // the die adds sides
        next[total] = chance;
    }
    return next;
}

double Sum(const std::vector<double> &chances)
{
    return std::accumulate(chances.begin(), chances.end(), 0.0);
}

} // namespace

RollDistribution::RollDistribution(const DiceExpression &dice)
{
    std::vector<double> totals{1.0};
    // A die of no sides draws a value but always adds 0.
    if (dice.sides > 0) {
        for (int die = 0; die < dice.count; ++die) {
            const bool canOverflow =
                static_cast<int>(totals.size()) - 1 + dice.sides > kHighestTotal;
            const double before = canOverflow ? Sum(totals) : 0.0;
            totals = AddDie(totals, dice.sides);
            if (canOverflow) {
                const double after = Sum(totals);
                m_overflow += before - after;
                if (after == 0.0)
                    break;
            }
        }
    }

    // The modifier may push rolls out of the 16-bit range: those rolls fail as well.
    const int first = std::max(0, kLowestRoll - dice.modifier);
    const int last = std::min(static_cast<int>(totals.size()) - 1, kHighestTotal - dice.modifier);
    for (int total = 0; total < static_cast<int>(totals.size()); ++total) {
        if (total < first || total > last)
            m_overflow += totals[total];
    }
    if (first <= last) {
        m_lowest = first + dice.modifier;
        m_chances.assign(totals.begin() + first, totals.begin() + last + 1);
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
