#include "detaillineinsert.h"

#include "street/blanks.h"
#include "street/datafilereader.h"
#include "street/detaillines.h"
#include "street/failure.h"
#include "street/sections.h"

#include <optional>

namespace street::check {

namespace {

// `text` (trimmed, not empty) as an item of a row: bare as a hand writes it, quoted when it holds
// a comma, which would end it bare. A quoted item ends at its next quote, and a bare one that
// begins with a quote opens one: such a text cannot stand.
std::optional<std::string> RowItem(std::string_view text)
{
    if (text.find(',') == std::string_view::npos && text.front() != '"')
        return std::string(text);
    if (text.find('"') == std::string_view::npos)
        return "\"" + std::string(text) + "\"";
    return std::nullopt;
}

} // namespace

std::variant<DetailLineInsert, std::string> PlanDetailLine(std::string_view text,
                                                           std::string_view label,
                                                           std::string_view types,
                                                           const std::string &header)
{
    label = TrimBlanks(label);
    types = TrimBlanks(types);
    if (label.empty())
        return std::string("the detail line needs a label, as Owner");
    if (types.empty())
        return std::string("the detail line needs its types: * for every building, or types "
                           "parted by ;");
    const std::optional<std::string> labelItem = RowItem(label);
    const std::optional<std::string> typesItem = RowItem(types);
    const std::optional<std::string> headerItem = RowItem(header);
    if (!labelItem || !typesItem || !headerItem)
        return std::string("a label or types holding a double quote and a comma, or beginning "
                           "with a quote, cannot stand in a row: change the quote");
    DetailLineInsert insert;
    insert.row = *labelItem + "," + *typesItem + "," + *headerItem;
    if (!IndexBracketLines(text).contains(kDetailsHeader))
        return insert;
    try {
        DataFileReader file(text, "text");
        FindSection(file, kDetailsHeader);
        DetailsBodyLines body;
        const std::vector<DetailLine> lines = ReadDetailLines(file, &body);
        insert.countLine = body.countLine;
        insert.count = static_cast<int>(lines.size()) + 1;
        insert.afterLine = file.lineNumber();
    } catch (const Failure &failure) {
        return "the lines of [Details] cannot be read: " + failure.description();
    }
    return insert;
}

} // namespace street::check
