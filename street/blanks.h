#pragma once

#include <string_view>

namespace street {

// A blank of a line a user typed: a space or a tab.
inline bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

// `text` without the blanks at its start.
inline std::string_view TrimLeadingBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    return text;
}

// `text` without the blanks at its ends.
inline std::string_view TrimBlanks(std::string_view text)
{
    text = TrimLeadingBlanks(text);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace street
