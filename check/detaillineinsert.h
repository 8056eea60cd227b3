#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace street::check {

// Where a new line of "[Details]" goes in a data file's text, and the count that then stands.
struct DetailLineInsert {
    std::string row;   // the detail line, "Label,Types,[Header]", without a line end
    int countLine = 0; // 1-based line of the count to raise; 0: the text has no "[Details]"
    int count = 0;     // the count that line then holds
    int afterLine = 0; // the row goes after this line; 0 with no "[Details]": a section of its
                       // own goes at the end of the text
};

// Plans the detail line `label` for buildings of `types` ("*", or types parted by ";") drawn from
// `header`, in the "[Details]" of `text` after the lines its count reads, or a "[Details]" of its
// own when the text has none. Why it cannot, in words for the user, when the label or types
// cannot stand in a row or the "[Details]" there cannot be read.
std::variant<DetailLineInsert, std::string> PlanDetailLine(std::string_view text,
                                                           std::string_view label,
                                                           std::string_view types,
                                                           const std::string &header);

} // namespace street::check
