#pragma once

#include <string>

namespace street::check {

struct OddsReport {
    std::string text;
    bool complete = true; // false when some table could not be read or its dice fail
};

// For every table section that generation reads, in file order, then every other one that
// building details draw from, in the order they reach it: its header and dice, then a line
// "Low<TAB>High<TAB>text...<TAB>12.50%" for each row, "blank row<TAB>..." for the rolls that find
// a blank row, "no row<TAB>..." for those that find none, and "overflow<TAB>..." when the dice can
// overflow. Throws Failure when the file cannot be opened or read.
OddsReport TableOdds(const std::string &path);

} // namespace street::check
