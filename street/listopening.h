#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace street {

class Street;
struct StreetList;

// What opening a street list decided that the user is told of, besides a failure.
struct ListOpening {
    std::optional<int> namedWard; // the ward the list's caption names; else the ward stays
    int offFreeLots = 0;          // buildings where the base map has no free lot
    // One sentence for each decision; none when there is nothing to tell.
    std::vector<std::string> notes;
};

// Opens `list`, read from the file the user knows as `file`, onto `street`: the ward its caption
// names among `wardCaptions` becomes the current one without generating, else the current ward
// stays; then Street::OpenStreetList. Throws its Failure, the ward perhaps already changed.
ListOpening OpenStreetListInWard(Street &street, const StreetList &list,
                                 std::span<const std::string> wardCaptions, std::string_view file);

} // namespace street
