#pragma once

#include "street/datatext.h"

#include <string>
#include <vector>

namespace street::check {

// A line that reads like a section header: it starts with "[" and ends with "]".
struct HeaderLine {
    std::string text;
    int line = 0; // 1-based
};

// The header-like lines of a data file, in file order, and its number of lines.
struct HeaderIndex {
    std::vector<HeaderLine> headers;
    int lineCount = 0;

    // The first line that equals `text` exactly after line `after`, or 0.
    int find(const std::string &text, int after = 0) const;
    // The first header-like line after line `after` and up to line `upTo`, or nullptr.
    const HeaderLine *firstBetween(int after, int upTo) const;
};

// Reads the whole text once.
HeaderIndex IndexHeaders(const DataText &text);

} // namespace street::check
