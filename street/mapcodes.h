#pragma once

#include "model.h"

#include <array>
#include <cstdint>

namespace street {

// The icon code each drawn cell of the map shows, [column][row].
using MapCodes = std::array<std::array<std::int16_t, kMapRows>, kMapColumns>;

} // namespace street
