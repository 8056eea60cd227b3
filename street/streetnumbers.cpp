#include "streetnumbers.h"

namespace street {

void StreetNumbers::seed(std::uint32_t start)
{
    m_engine.seed(start);
}

std::uint32_t StreetNumbers::next()
{
    return static_cast<std::uint32_t>(m_engine());
}

} // namespace street
