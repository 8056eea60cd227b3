#include "gridsize.h"

#include "street/failure.h"
#include "street/model.h"

#include <algorithm>
#include <string>

namespace output {

bool IsGridSize(int size)
{
    return std::ranges::find(kGridSizes, size) != kGridSizes.end();
}

int MapFactorOfGridSize(int size)
{
    if (!IsGridSize(size))
        throw street::Failure(street::FailureKind::InvalidArgument,
                              "invalid grid size " + std::to_string(size) +
                                  " (64, 96, 128 or 160 pixels)");
    return size / street::kCellSize;
}

} // namespace output
