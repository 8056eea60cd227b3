#pragma once

#include <span>
#include <string>
#include <vector>

namespace street {

// The ward names of the data file at `path`, ward 0 first, decoded as the window shows them: as
// many as a load reads before it stops. None when the file cannot be read.
std::vector<std::string> ReadWardNames(const std::string &path);

// "the file names 3 wards: 0 "Harbour", 1 "Hill", 2 "Dunes"" or "the file names no wards".
std::string NamedWardsText(std::span<const std::string> names);

} // namespace street
