#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace street {

class DataFileReader;

inline const std::string kDetailsHeader = "[Details]";

// One line of "[Details]": a detail a building gets when its type matches.
struct DetailLine {
    std::string label;
    std::vector<std::string> types; // "*" for every building
    std::string header;             // of the table section the detail is drawn from
    int line = 0;                   // 1-based line of the label
    bool operator==(const DetailLine &) const = default;
};

// Where the body of "[Details]" stands, as far as it was read: for an editor that shows what each
// line is read as. 0 for a line not reached.
struct DetailsBodyLines {
    int unreadLine = 0; // the line that is not read
    int countLine = 0;
};

// Reads the body of "[Details]" from `file`, which has just read the header line: a line that is
// not read, the count line N, then N rows of three items (label, types, header) read as table
// rows are. A count below 1 gives none. Throws Failure; `body`, when given, keeps the lines read
// before it.
std::vector<DetailLine> ReadDetailLines(DataFileReader &file, DetailsBodyLines *body = nullptr);

// Whether one type of a line takes in a building of `buildingType`: it is "*", equals the
// building's type, or equals the part of the type before its first comma ("Shop" matches
// "Shop, Pawnbroker").
bool DetailTypeMatches(std::string_view type, std::string_view buildingType);

// Whether a building of `buildingType` gets the line's detail: one of its types matches it.
bool DetailAppliesTo(const DetailLine &line, std::string_view buildingType);

} // namespace street
