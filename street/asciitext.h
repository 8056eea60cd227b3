#pragma once

#include <algorithm>
#include <string_view>

namespace street {

// Names a user types match whatever the case of their ASCII letters; other bytes, UTF-8 among
// them, match only themselves.
inline char FoldAsciiCase(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Whether `a` and `b` are the same text once FoldAsciiCase has folded both.
inline bool SameFoldingAsciiCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, FoldAsciiCase, FoldAsciiCase);
}

} // namespace street
