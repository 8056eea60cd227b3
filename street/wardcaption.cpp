#include "wardcaption.h"

#include <algorithm>

namespace street {

namespace {

std::string_view TrimBlanks(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

char FoldAsciiCase(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameCaption(std::string_view a, std::string_view b)
{
    return std::ranges::equal(TrimBlanks(a), TrimBlanks(b), {}, FoldAsciiCase, FoldAsciiCase);
}

} // namespace

std::optional<int> MatchWardCaption(std::string_view caption,
                                    std::span<const std::string> wardCaptions)
{
    for (std::size_t index = 0; index < wardCaptions.size(); ++index) {
        if (SameCaption(caption, wardCaptions[index]))
            return static_cast<int>(index);
    }
    return std::nullopt;
}

std::optional<int> MatchWardName(std::string_view name, std::span<const std::string> wardCaptions)
{
    if (const std::optional<int> ward = MatchWardCaption(name, wardCaptions))
        return ward;
    return MatchWardCaption(std::string(TrimBlanks(name)) + " Ward", wardCaptions);
}

} // namespace street
