#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace street {

// Draws tried from a data file's text before it is used: what was drawn from, each draw's text
// and what the draws reported.
struct SampleDraws {
    // The header of the section drawn from, or the label of the "[Details]" line; empty when
    // nothing lies under the line asked for.
    std::string title;
    // One text per draw; a "[Function]" draw holds its three types, " | " between them. A draw
    // that failed gives "". None on the header or count line of "[Details]", and for "[WardNames]"
    // and "[City Map]", which are never drawn from.
    std::vector<std::string> draws;
    // The reports the draws gave, each once, as a street would show them.
    std::vector<std::string> reports;
};

// `count` draws from the data file held in `bytes` (as the file at `path` would hold them) for
// line `line` (1-based): on a line of "[Details]" that line's detail, elsewhere the section whose
// header is the nearest at or above the line. A detail line, and a table the first detail line
// of its header draws from, are drawn as a building's detail: the details of the lines before it
// first, so that "{Label}" reads them. Other detail tables are expanded as a street's details
// are; the tables generation reads are drawn as it draws them. The draws come from streams of
// their own seeded by `seed`, so Random() never moves.
SampleDraws DrawSamples(std::string_view bytes, const std::string &path, int line, int count,
                        std::uint64_t seed);

} // namespace street
