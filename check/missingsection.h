#pragma once

#include "checkcontext.h"

#include <optional>
#include <string>

namespace street::check {

// Where a finding of a section that is never found stands, and how it opens.
struct MissingSection {
    int line = 0;
    std::string opening;
    bool onSimilarLine = false; // the line is the one most like the header, not the one asked for
};

// On the line of the file that is most likely `header` mistyped (street::FindSimilarHeader):
// "line 193 reads [Conditon]; [Condition] is never found"; else on `line`:
// "no "[Condition]" section". The caller adds what follows from it.
MissingSection DescribeMissingSection(const CheckContext &context, const std::string &header,
                                      int line);

// For a header that a line names (a detail line, a "{[Header]}" form), whose mend is most often on
// the naming line: "did you mean [Last] (line 314)?" when a line of the file is most like it
// (street::FindSimilarHeader), else nothing.
std::optional<std::string> SuggestSimilarHeader(const CheckContext &context,
                                                const std::string &header);

} // namespace street::check
