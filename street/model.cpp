#include "model.h"

namespace street {

std::string LocationCode(int column, int row)
{
    return {static_cast<char>('A' + column), static_cast<char>('A' + row)};
}

} // namespace street
