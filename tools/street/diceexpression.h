#pragma once

#include <cstdint>
#include <string_view>

namespace street::check {

// The numbers a dice expression stands for, read exactly as RollDice reads them.
struct DiceExpression {
    std::int16_t count = 0; // dice rolled; none when 0 or less
    std::int16_t sides = 0; // each die adds 0 to sides
    int modifier = 0;       // added to the dice total: the "+" number less the "-" number
};

// Reads an expression such as "3d10" or "1d6+2" without rolling it. Throws the same
// Failure(InvalidArgument or Overflow) that RollDice throws before its first die.
DiceExpression ParseDiceExpression(std::string_view expression);

} // namespace street::check
