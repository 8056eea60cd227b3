#pragma once

#include "datafilecheck.h"
#include "tableodds.h"

#include <string>
#include <string_view>
#include <vector>

namespace street::check {

// What an editor of a data file shows beside its text: the findings and the odds of every table.
struct TextCheck {
    std::vector<Finding> findings;
    std::vector<SectionOdds> odds;
};

// CheckSections and OddsOfSections of the same text, each section read once for both.
TextCheck CheckAndOdds(const DataText &text);

} // namespace street::check
