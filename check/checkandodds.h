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

// CheckDataText and OddsOfText of the same bytes, each section read once for both.
TextCheck CheckAndOdds(std::string_view bytes, const std::string &path);

} // namespace street::check
