#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace street {

class RandomGenerator;

// The numbers a dice expression stands for.
struct DiceExpression {
    std::int16_t count = 0; // dice rolled; none when 0 or less
    std::int16_t sides = 0; // each die adds 0 to sides
    int modifier = 0;       // added to the dice total: the "+" number less the "-" number
    bool operator==(const DiceExpression &) const = default;
};

// Reads an expression such as "3d10", "1d6+2" or "2d4-1" without rolling it: the count before
// the "d", the sides after it up to a sign, and the numbers after "+" and "-". Fails with
// InvalidArgument (a sign before the "d") or Overflow (a number outside 16 bits), naming the
// expression.
DiceExpression ParseDiceExpression(std::string_view expression);

// How to mend an expression written with a capital "D", which is no dice letter ("1D12" reads as
// the number 1E12, and "1D6" as the number 1000000): ": write the dice with a lower-case "d":
// "1d12"", else "". A failure of the expression ends with it.
std::string CapitalDiceMend(std::string_view expression);

// Reads the expression with ParseDiceExpression, then rolls it, drawing one value per die from
// Random(). Fails as ParseDiceExpression does, or with Overflow when the total leaves 16 bits.
std::int16_t RollDice(std::string_view expression);
// The same roll drawing from `random` instead of Random().
std::int16_t RollDice(std::string_view expression, RandomGenerator &random);

} // namespace street
