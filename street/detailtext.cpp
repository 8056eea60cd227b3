/*
 * Converts building details between BuildingDetail values and the "Label: text" lines a street
 * list holds. DetailLineText and JoinedDetailLines write the lines, and DetailsOfLines reads them
 * back by splitting at the first ": ". OneLineDetailText keeps a text from spilling onto another
 * line.
 */
#include "detailtext.h"

#include <algorithm>

namespace street {

namespace {

constexpr std::string_view kLabelEnd = ": ";

} // namespace

std::string DetailLineText(const BuildingDetail &detail)
{
    // An unlabelled detail is written as its bare text. DetailsOfLines reads it back with no label
    // as long as the text holds no ": ".
    if (detail.label.empty())
        return detail.text;
    return detail.label + std::string(kLabelEnd) + detail.text;
}

std::string OneLineDetailText(std::string_view text)
{
    std::string line;
    line.reserve(text.size());
    bool inBreak = false;
    for (const char character : text) {
        const bool isBreak = character == '\n' || character == '\r';
        // Only the first break of a run adds the blank, so "a\r\nb" and "a\n\nb" both give "a b".
        if (isBreak && !inBreak)
            line += ' ';
        else if (!isBreak)
            line += character;
        inBreak = isBreak;
    }
    return line;
}

std::string JoinedDetailLines(std::span<const BuildingDetail> details)
{
    std::string lines;
    for (const BuildingDetail &detail : details) {
        if (!lines.empty())
            lines += '\n';
        lines += DetailLineText(detail);
    }
    return lines;
}

DetailList DetailsOfLines(std::string_view lines)
{
    DetailList details;
    while (!lines.empty()) {
        // On the last line find gives npos. The min turns that into the line's length, and the min
        // below then empties the rest without stepping past its end.
        const std::size_t end = std::min(lines.find('\n'), lines.size());
        const std::string_view line = lines.substr(0, end);
        lines.remove_prefix(std::min(end + 1, lines.size()));
        if (line.empty())
            continue;
        // The split is at the first ": " only, so a text holding ": " stays whole: "Sign: Open:
        // late" gives label "Sign" and text "Open: late".
        const std::size_t split = line.find(kLabelEnd);
        if (split == std::string_view::npos)
            details.push_back({"", std::string(line)});
        else
            details.push_back({std::string(line.substr(0, split)),
                               std::string(line.substr(split + kLabelEnd.size()))});
    }
    return details;
}

bool AnyDetails(std::span<const BuildingRecord> records)
{
    return std::any_of(records.begin(), records.end(),
                       [](const BuildingRecord &record) { return !record.Details.empty(); });
}

} // namespace street
