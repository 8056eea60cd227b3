#include "diceexpression.h"

#include "street/dice.h"
#include "street/failure.h"
#include "street/numbers.h"

namespace street::check {

namespace {

std::int16_t DiceNumber(std::string_view text)
{
    return RoundToInt16(ParseNumber(text));
}

// The run between the "d" (or the start) and a sign; a sign before the "d" is refused.
std::string_view SidesRun(std::string_view expression, std::size_t dice, std::size_t sign)
{
    const std::size_t start = dice == std::string_view::npos ? 0 : dice + 1;
    if (sign < start)
        throw Failure(FailureKind::InvalidArgument, "a sign before the \"d\"");
    return expression.substr(start, sign - start);
}

DiceExpression ReadNumbers(std::string_view expression)
{
    constexpr auto npos = std::string_view::npos;
    const std::size_t dice = expression.find('d');
    const std::size_t plus = expression.find('+');
    const std::size_t minus = expression.find('-');

    DiceExpression parsed;
    parsed.count = DiceNumber(dice == npos ? std::string_view() : expression.substr(0, dice));
    std::string_view sidesText = dice == npos ? expression : expression.substr(dice + 1);
    if (plus != npos)
        sidesText = SidesRun(expression, dice, plus);
    if (minus != npos)
        sidesText = SidesRun(expression, dice, minus);
    parsed.sides = DiceNumber(sidesText);
    if (plus != npos)
        parsed.modifier += DiceNumber(expression.substr(plus + 1));
    if (minus != npos)
        parsed.modifier -= DiceNumber(expression.substr(minus + 1));
    return parsed;
}

} // namespace

DiceExpression ParseDiceExpression(std::string_view expression)
{
    try {
        return ReadNumbers(expression);
    } catch (const Failure &) {
        // RollDice fails the same way before its first die, in the words the window shows.
        RollDice(expression);
        throw;
    }
}

} // namespace street::check
