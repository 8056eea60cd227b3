#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace street {

// The index of the first ward caption that `caption` names, with blanks at either end and the
// case of ASCII letters set aside; nothing when none does.
std::optional<int> MatchWardCaption(std::string_view caption,
                                    std::span<const std::string> wardCaptions);

// The index of the first ward caption that a ward's name, as a user types it, names: the caption
// itself, or the caption without its " Ward", as MatchWardCaption compares them; nothing when none
// does.
std::optional<int> MatchWardName(std::string_view name, std::span<const std::string> wardCaptions);

} // namespace street
