#pragma once

#include "checkcontext.h"
#include "rolldistribution.h"
#include "street/datatext.h"
#include "tablereach.h"

#include <optional>
#include <string>
#include <string_view>

namespace street::check {

// A table section as the check read it, with its rolls and the rows they reach when the section
// could be read and its dice roll.
struct CheckedTable {
    const SectionRead &section; // in the context's sections
    std::optional<RollDistribution> rolls;
    TableReach reach;

    // Whether row `index` (a file row or a blank one) can be drawn.
    bool canDraw(std::size_t index) const
    {
        return rolls && index < reach.rowChances.size() && reach.rowChances[index] > 0.0;
    }
};

// Whether a line reads like a table row: a Low and a High, each a number, before commas.
bool LooksLikeRow(std::string_view line);

// Checks one table section: that it reads, that its dice roll, that its rows cover every roll
// and that every row can be drawn. Nothing when the header is missing: whether that matters is
// the caller's to judge.
std::optional<CheckedTable> CheckTable(CheckContext &context, const std::string &header);

} // namespace street::check
