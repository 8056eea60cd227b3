#pragma once

#include "street/datatext.h"

#include <string>
#include <string_view>
#include <vector>

namespace street::check {

struct Finding {
    enum class Severity { Error, Warning };
    int line = 0; // 1-based line of the data file
    Severity severity = Severity::Error;
    std::string message;
    bool operator==(const Finding &) const = default;
};

// Reads the data file as the window would and lists every problem found, in the order of their
// lines (findings of one line in the order they were found). A file that cannot be opened or read
// is one finding.
std::vector<Finding> CheckDataFile(const std::string &path);

// The same check of a file at `path` that holds `bytes`: the findings name the lines of `bytes`,
// and `path` only names the file in descriptions.
std::vector<Finding> CheckDataText(std::string_view bytes, const std::string &path);

// The same check of a text whose sections may serve the odds too.
std::vector<Finding> CheckSections(const DataText &text);

// "FILE:LINE: error: message" or "FILE:LINE: warning: message".
std::string FormatFinding(const std::string &file, const Finding &finding);

bool HasError(const std::vector<Finding> &findings);

} // namespace street::check
