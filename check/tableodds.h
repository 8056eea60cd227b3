#pragma once

#include "street/datatext.h"
#include "street/dice.h"
#include "street/table.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace street::check {

// One row of a table as the file gives it, with the chance that a roll finds it.
struct RowOdds {
    int low = 0;
    int high = 0;
    std::vector<std::string> texts; // the row's texts after Low and High, in column order
    double chance = 0;
    int line = 0; // of the row's Low
};

// The chances of one table section: every roll of its dice finds a row of the file, a blank row
// after them, no row, or overflows, so the chances of the rows and the other three add up to 1.
struct SectionOdds {
    std::string header;
    int headerLine = 0;                // 0 for an error not tied to a section
    std::optional<std::string> dice{}; // none when the section could not be read
    DiceExpression expression{};       // the dice as read, when there is no error
    std::optional<std::string> error{};
    std::vector<RowOdds> rows{};
    double blankRowChance = 0;
    double noRowChance = 0;
    double overflowChance = 0;
    TableSectionLines lines{}; // where its dice line, count line and rows stand, as far as read
};

struct OddsReport {
    std::string text;
    bool complete = true; // false when some table could not be read or its dice fail
};

// For every table section that generation reads, in file order, then every other one that
// building details draw from, in the order they reach it: the chance of each of its rows, or why
// it cannot be worked out. Throws Failure when the file cannot be opened or read.
std::vector<SectionOdds> OddsOfTables(const std::string &path);

// The same odds of a file at `path` that holds `bytes`: the lines are those of `bytes`, and
// `path` only names the file in descriptions.
std::vector<SectionOdds> OddsOfText(std::string_view bytes, const std::string &path);

// The same odds of a text whose sections may serve the check too.
std::vector<SectionOdds> OddsOfSections(const DataText &text);

// The odds as text: for each section its header and dice, then a line
// "Low<TAB>High<TAB>text...<TAB>12.50%" for each row, "blank row<TAB>..." for the rolls that find
// a blank row, "no row<TAB>..." for those that find none, and "overflow<TAB>..." when the dice can
// overflow; "error: ..." instead of the rows when it cannot be worked out.
OddsReport FormatOdds(const std::vector<SectionOdds> &sections);

// FormatOdds(OddsOfTables(path)).
OddsReport TableOdds(const std::string &path);

} // namespace street::check
