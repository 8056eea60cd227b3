#include "model.h"

#include "failure.h"

namespace street {

std::string LocationCode(int column, int row)
{
    return {static_cast<char>('A' + column), static_cast<char>('A' + row)};
}

void CheckIconCode(std::int16_t code)
{
    if (code < 0 || code >= kIconCount)
        throw Failure(FailureKind::InvalidPicture,
                      "invalid picture index " + std::to_string(code) + " (map icons are 0 to 15)");
}

} // namespace street
