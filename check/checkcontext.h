#pragma once

#include "datafilecheck.h"
#include "headerindex.h"
#include "sectionstore.h"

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
    explicit CheckContext(SectionStore &sections)
        : text(sections.text()), sections(sections), index(IndexHeaders(text))
    {
    }

    const DataText &text;
    SectionStore &sections;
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
