/*
 * Matches a ward caption, or a ward name as typed, against a list of captions. Both sides have
 * their end blanks trimmed and their ASCII letters case-folded, and the first matching index wins.
 */
#include "wardcaption.h"

#include "asciitext.h"
#include "blanks.h"

namespace street {

namespace {

bool SameCaption(std::string_view a, std::string_view b)
{
    return SameFoldingAsciiCase(TrimBlanks(a), TrimBlanks(b));
}

} // namespace

std::optional<int> MatchWardCaption(std::string_view caption,
                                    std::span<const std::string> wardCaptions)
{
    // This is a linear scan, so when captions are duplicated the lowest index is returned.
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
    // Tried only when the name alone does not match, so "harbour " becomes "harbour Ward" and
    // matches "Harbour Ward".
    return MatchWardCaption(std::string(TrimBlanks(name)) + " Ward", wardCaptions);
}

} // namespace street
