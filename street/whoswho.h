#pragma once

#include "model.h"

#include <string>
#include <string_view>
#include <vector>

// What a who's who of the street shows beside each building's number, location and type.
namespace street {

// The labels of the "[Details]" lines for every type ("*"), each once, in the order of the lines:
// the details every building of the street has. None when the file has no such line or its
// details cannot be read.
std::vector<std::string> EveryTypeDetailLabels(const std::string &dataFilePath);

// The text of the building's first detail of `label`; empty when it has none.
std::string DetailTextOf(const BuildingRecord &building, std::string_view label);

} // namespace street
