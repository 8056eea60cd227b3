#pragma once

#include <algorithm>
#include <array>

namespace output {

// The cell sizes, in pixels, a virtual tabletop map is exported at: the 32-pixel icons enlarged
// 2 to 5 times by whole factors, so they stay crisp.
inline constexpr std::array<int, 4> kVttGridSizes{64, 96, 128, 160};
inline constexpr int kDefaultVttGridSize = 128;

constexpr bool IsVttGridSize(int pixels)
{
    return std::ranges::find(kVttGridSizes, pixels) != kVttGridSizes.end();
}

} // namespace output
