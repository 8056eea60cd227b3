#pragma once

#include <cstdint>
#include <string_view>

namespace street {

// Rolls a dice expression such as "3d10", "1d6+2" or "2d4-1", drawing one value per die from
// Random(). Fails with InvalidArgument (a sign before the "d") or Overflow.
std::int16_t RollDice(std::string_view expression);

} // namespace street
