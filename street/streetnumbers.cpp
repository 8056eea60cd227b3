#include "streetnumbers.h"

#include "numbers.h"

#include <limits>

namespace street {

void StreetNumbers::seed(std::uint32_t start)
{
    m_engine.seed(start);
}

std::uint32_t StreetNumbers::next()
{
    return static_cast<std::uint32_t>(m_engine());
}

std::optional<std::uint32_t> ParseStreetNumber(std::string_view text)
{
    const std::optional<std::uint64_t> number =
        ParseWholeNumber(text, std::numeric_limits<std::uint32_t>::max());
    if (!number)
        return std::nullopt;
    return static_cast<std::uint32_t>(*number);
}

} // namespace street
