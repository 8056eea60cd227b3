#pragma once

#include "datafilecheck.h"
#include "headerindex.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace street::check {

// What every part of the check shares: the file, its headers and the findings so far.
struct CheckContext {
    std::string path;
    std::string_view bytes;                  // the whole file
    std::span<const std::string_view> lines; // its lines, lines[0] being line 1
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
