#pragma once

#include "street/model.h"

#include <span>
#include <string>
#include <vector>

namespace output {

// The columns of a who's who: "No.", "Location", "Type", then the labels of the details every
// building has.
std::vector<std::string> WhosWhoHeader(std::span<const std::string> labels);

// A building's row in those columns: its number, its location (empty off the map), its type and
// its first detail of each label (empty when it has none), each on one line: line breaks in a
// text become blanks.
std::vector<std::string> WhosWhoRow(int number, const street::BuildingRecord &record,
                                    std::span<const std::string> labels);

} // namespace output
