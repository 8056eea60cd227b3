#include "streetmarkdown.h"

#include "street/blanks.h"
#include "street/detailtext.h"
#include "street/locationcell.h"
#include "usertextlines.h"

#include <QByteArray>
#include <cctype>
#include <string>
#include <vector>

namespace output {

namespace {

// Marks that mean something wherever they stand, including a table's cell divider.
constexpr std::string_view kAlwaysEscaped = "\\`*_[]<>#|~&";
// Marks that start a list, a heading underline or a rule only at the start of a line.
constexpr std::string_view kEscapedAtLineStart = "-+=";

// One line of user text as literal Markdown inline text.
std::string EscapedLine(std::string_view line)
{
    std::size_t digits = 0;
    while (digits < line.size() && std::isdigit(static_cast<unsigned char>(line[digits])))
        ++digits;
    std::string escaped;
    std::size_t i = 0;
    // Leading blanks would be dropped, or make four of them a code block.
    for (; i < line.size() && street::IsBlank(line[i]); ++i)
        escaped += line[i] == ' ' ? "&#32;" : "&#9;";
    for (; i < line.size(); ++i) {
        const char c = line[i];
        // "12." or "12)" at the start of a line would begin a numbered list.
        const bool listNumberEnd = i == digits && digits > 0 && (c == '.' || c == ')');
        if (kAlwaysEscaped.find(c) != std::string_view::npos || listNumberEnd ||
            (i == 0 && kEscapedAtLineStart.find(c) != std::string_view::npos))
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// User text as literal Markdown, its lines joined by `lineBreak`.
std::string EscapedText(std::string_view text, std::string_view lineBreak)
{
    std::string escaped;
    const std::vector<std::string_view> lines = UserTextLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            escaped += lineBreak;
        escaped += EscapedLine(lines[i]);
    }
    return escaped;
}

// User text as one paragraph, its line breaks kept as hard line breaks.
std::string Paragraph(std::string_view text)
{
    return EscapedText(text, "\\\n");
}

// User text on one line, as a heading or a table cell needs it.
std::string OneLine(std::string_view text)
{
    return EscapedText(text, " ");
}

// A link target that any Markdown reader takes whole: bytes other than letters, digits and
// "-._~" are percent-encoded, so blanks and brackets in a file name cannot end the link. The bytes
// are encoded as they are: QUrl::toPercentEncoding takes a QString, and would write a byte that
// is not UTF-8 as the three bytes of U+FFFD.
std::string LinkTarget(std::string_view fileName)
{
    return QByteArray(fileName.data(), static_cast<qsizetype>(fileName.size()))
        .toPercentEncoding()
        .toStdString();
}

} // namespace

std::string StreetMarkdown(std::string_view wardCaption,
                           std::span<const street::BuildingRecord> records,
                           std::string_view pictureFileName)
{
    const std::string ward = OneLine(wardCaption);
    std::string text =
        "# " + ward + "\n\n![Map of " + ward + "](" + LinkTarget(pictureFileName) + ")\n";
    if (!records.empty()) {
        text += "\n| No. | Type | Location |\n| ---: | --- | --- |\n";
        for (std::size_t i = 0; i < records.size(); ++i) {
            const std::string location =
                street::CellOfLocation(records[i].Location) ? records[i].Location : std::string();
            text += "| " + std::to_string(i + 1) + " | " + OneLine(records[i].Type) + " | " +
                    location + " |\n";
        }
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        const street::BuildingRecord &record = records[i];
        text += "\n## " + std::to_string(i + 1) + ". " + OneLine(record.Type) + "\n";
        if (street::CellOfLocation(record.Location))
            text += "\nLocation: " + record.Location + "\n";
        if (!record.Description.empty())
            text += "\n" + Paragraph(record.Description) + "\n";
        if (!record.Notes.empty())
            text += "\nNotes:\\\n" + Paragraph(record.Notes) + "\n";
        if (!record.Details.empty())
            text += "\n" + Paragraph(street::JoinedDetailLines(record.Details)) + "\n";
    }
    return text;
}

} // namespace output
