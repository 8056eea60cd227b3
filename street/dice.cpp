/*
 * Reads dice expressions such as "2d6+1" into a count, sides and a modifier, and rolls them with a
 * RandomGenerator. Each failure is a Failure that names the expression. Parsing finds the first
 * "d", "+" and "-", converts each run of text with ParseNumber and rounds it to 16 bits.
 * ParseDiceExpression adds a hint about a capital "D" to any failure. RollDice adds one scaled
 * draw per die and rounds the running total each time.
 */
#include "dice.h"

#include "describe.h"
#include "failure.h"
#include "numbers.h"
#include "random.h"

#include <string>

namespace street {

namespace {

// The 16-bit value of a number taken from the expression, with the expression named on overflow.
std::int16_t DiceNumber(std::string_view text, const char *what, std::string_view expression)
{
    const double value = ParseNumber(text);
    try {
        // A value outside 16 bits fails in RoundToInt16. The message is rebuilt here to name what
        // overflowed and in which expression.
        return RoundToInt16(value);
    } catch (const Failure &) {
        throw Failure(FailureKind::Overflow, "overflow of the " + std::string(what) + " " +
                                                 FormatNumber(value) + " in dice expression " +
                                                 QuoteForReport(expression));
    }
}

// The characters between the "d" (or the start) and the sign at `sign`; the sign must not stand
// before the "d".
std::string_view SidesRun(std::string_view expression, std::size_t dice, std::size_t sign)
{
    const std::size_t start = dice == std::string_view::npos ? 0 : dice + 1;
    // In "-1d6" the minus is at 0 and start is 2, so the call fails here rather than computing a
    // negative length sign - start.
    if (sign < start)
        throw Failure(FailureKind::InvalidArgument,
                      "invalid argument: a sign stands before the \"d\" in dice expression " +
                          QuoteForReport(expression));
    return expression.substr(start, sign - start);
}

// The numbers of the expression, with no word on how to mend it.
DiceExpression ParseDiceNumbers(std::string_view expression)
{
    constexpr auto npos = std::string_view::npos;
    // For "2d4-1" these are 1, npos and 3, which gives the count from "2", the sides from "4" and
    // a modifier of -1.
    const std::size_t dice = expression.find('d');
    const std::size_t plus = expression.find('+');
    const std::size_t minus = expression.find('-');

    DiceExpression parsed;
    // With no "d", the count comes from an empty text, and the sides run from the start of the
    // expression.
    parsed.count = DiceNumber(dice == npos ? std::string_view() : expression.substr(0, dice),
                              "number of dice", expression);

    std::string_view sidesText = dice == npos ? expression : expression.substr(dice + 1);
    if (plus != npos)
        sidesText = SidesRun(expression, dice, plus);
    // When both signs appear, the sides run up to the "-", and each modifier's text runs to the
    // end of the expression.
    if (minus != npos)
        sidesText = SidesRun(expression, dice, minus);
    parsed.sides = DiceNumber(sidesText, "number of sides", expression);

    if (plus != npos)
        parsed.modifier += DiceNumber(expression.substr(plus + 1), "modifier", expression);
    if (minus != npos)
        parsed.modifier -= DiceNumber(expression.substr(minus + 1), "modifier", expression);
    return parsed;
}

} // namespace

std::string CapitalDiceMend(std::string_view expression)
{
    // There is a hint only when the expression has a "D" and no "d". "1D6" mends to "1d6", and
    // only the first "D" is changed.
    if (expression.find('D') == std::string_view::npos ||
        expression.find('d') != std::string_view::npos)
        return "";
    std::string mended(expression);
    mended[mended.find('D')] = 'd';
    return ": write the dice with a lower-case \"d\": " + QuoteForReport(mended);
}

DiceExpression ParseDiceExpression(std::string_view expression)
{
    try {
        return ParseDiceNumbers(expression);
    } catch (const Failure &failure) {
        const std::string mend = CapitalDiceMend(expression);
        if (mend.empty())
            throw;
        // The kind is kept, so callers that act on the kind see the same failure, now with the
        // hint appended.
        throw Failure(failure.kind(), failure.description() + mend);
    }
}

std::int16_t RollDice(std::string_view expression)
{
    return RollDice(expression, Random());
}

std::int16_t RollDice(std::string_view expression, RandomGenerator &random)
{
    const DiceExpression dice = ParseDiceExpression(expression);

    std::int16_t total = 0;
    // A count of 0 or less rolls no dice, so the result is just the modifier.
    for (int die = 0; die < dice.count; ++die) {
        const float r = random.next();
        // Exact in double: a 16-bit count times a 24-bit fraction, plus a 16-bit total.
        const double running = static_cast<double>(dice.sides) * static_cast<double>(r) + total;
        try {
            // The total is rounded after each die, not once at the end, and it can overflow
            // partway through the roll.
            total = RoundToInt16(running);
        } catch (const Failure &) {
            throw Failure(FailureKind::Overflow,
                          "overflow of the dice total " + FormatNumber(running) +
                              " in dice expression " + QuoteForReport(expression));
        }
    }

    // The sum is taken in int because a 16-bit total plus the modifier may leave 16 bits: 32000 +
    // 1000 = 33000 fails just below.
    const int result = total + dice.modifier;
    if (result < -32768 || result > 32767)
        throw Failure(FailureKind::Overflow, "overflow of the result " + std::to_string(result) +
                                                 " of dice expression " +
                                                 QuoteForReport(expression));
    return static_cast<std::int16_t>(result);
}

} // namespace street
