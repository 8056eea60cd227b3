#pragma once

#include <optional>
#include <string>
#include <string_view>

// A header that is never found is most often a line of the file typed a little wrong. These find
// that line, so that a report can name it instead of only the end of the file.
namespace street {

// The slips between `line` and `header` when the line may be the header mistyped, else nothing.
// Letter case and blanks (around and inside) are no slips; a slip is a letter added, dropped or
// changed, or two neighbours swapped: none for a name of up to 3 letters, one up to 5, two beyond.
// The line must still be bracketed, its digits must be the header's (a number names another
// section: "[Ward0]" is never "[Ward2]" mistyped), and for a "[CLASS …]" header its class code
// may differ only in case and blanks. A line equal to the header is no slip of it.
std::optional<int> HeaderSlips(std::string_view line, std::string_view header);

struct SimilarHeader {
    int line = 0;     // 1-based
    std::string text; // the line as it stands, without its line end
};

// The line of `bytes` (a whole data file) that HeaderSlips takes for `header` mistyped, with the
// fewest slips and then the first; nothing when there is none. A line that may be read as itself
// is never offered: a header that the program searches for, "[Details]", or a line whose text
// another line names (a detail's table).
std::optional<SimilarHeader> FindSimilarHeader(std::string_view bytes, std::string_view header);

// "line 193 reads [Conditon]; [Condition] is never found".
std::string NeverFoundText(const SimilarHeader &similar, std::string_view header);

} // namespace street
