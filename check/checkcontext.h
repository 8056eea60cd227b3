#pragma once

#include "datafilecheck.h"
#include "headerindex.h"
#include "street/datatext.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace street::check {

// What every part of the check shares: the file, its headers, its sections as read and the
// findings so far.
struct CheckContext {
    explicit CheckContext(const DataText &text) : text(text), index(IndexHeaders(text)) {}

    const DataText &text; // its sections each read once for the whole check
    HeaderIndex index;
    std::vector<Finding> findings;

    void error(int line, std::string message)
    {
        findings.push_back({line, Finding::Severity::Error, std::move(message)});
    }
    void warning(int line, std::string message)
    {
        findings.push_back({line, Finding::Severity::Warning, std::move(message)});
    }
    // Where a search that finds nothing ends: the last line.
    int endLine() const { return std::max(1, index.lineCount); }
};

} // namespace street::check
