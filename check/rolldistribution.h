#pragma once

#include "street/dice.h"

#include <vector>

namespace street::check {

// The chance of every roll of a dice expression, worked out by the rule RollDice follows: each
// die adds 0 to S, and 0 and S are half as likely as each value between them. (The exact halves
// of RollDice's 2^-24 grid shift a chance by less than 1e-6, which this rule leaves out.)
class RollDistribution {
public:
    explicit RollDistribution(const DiceExpression &dice);

    // 0 outside the rolls the expression can give.
    double chanceOf(int roll) const;
    int lowest() const { return m_lowest; }
    int highest() const { return m_lowest + static_cast<int>(m_chances.size()) - 1; }
    // The chance that RollDice fails with an overflow (of a running total or of the result).
    double overflowChance() const { return m_overflow; }

private:
    int m_lowest = 0;
    std::vector<double> m_chances; // m_chances[i] is the chance of the roll m_lowest + i
    double m_overflow = 0;
};

} // namespace street::check
