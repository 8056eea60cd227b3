// RollDice on any text: it gives a roll or fails with its named failure, draws no value without a
// "d", never more than the 16-bit number of dice allows, and the same seed gives the same roll.

#include "street/dice.h"
#include "street/failure.h"
#include "street/random.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

struct Roll {
    std::optional<std::int16_t> result; // none: the roll failed
    std::uint64_t draws = 0;
};

Roll RollFromSeed(std::string_view expression)
{
    street::Random().seed(7);
    Roll roll;
    try {
        roll.result = street::RollDice(expression);
    } catch (const street::Failure &failure) {
        Require(failure.kind() == street::FailureKind::InvalidArgument ||
                failure.kind() == street::FailureKind::Overflow);
    }
    roll.draws = street::Random().drawCount();
    return roll;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view expression(reinterpret_cast<const char *>(data), size);
    const Roll first = RollFromSeed(expression);
    const Roll second = RollFromSeed(expression);
    Require(first.result == second.result && first.draws == second.draws);

    Require(first.draws <= 32767);
    if (expression.find('d') == std::string_view::npos)
        Require(first.draws == 0);
    // Without a sign there is no modifier and no negative number of sides: each die adds 0 or more.
    const bool hasSign = expression.find_first_of("+-") != std::string_view::npos;
    if (!hasSign && first.result)
        Require(*first.result >= 0);
    return 0;
}
