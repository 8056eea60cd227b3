#pragma once

#include <array>

namespace output {

// The sizes of a grid cell, in pixels, the map is exported at for a virtual tabletop: the
// 32-pixel icons enlarged 2 to 5 times by whole factors, so they stay crisp.
inline constexpr std::array<int, 4> kGridSizes{64, 96, 128, 160};
inline constexpr int kDefaultGridSize = 128;

// Whether `size` is one of kGridSizes.
bool IsGridSize(int size);

// The factor the map picture is enlarged by for cells of `size` pixels. Throws
// street::Failure(InvalidArgument) for a size outside kGridSizes.
int MapFactorOfGridSize(int size);

} // namespace output
