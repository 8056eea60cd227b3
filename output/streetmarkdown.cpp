#include "streetmarkdown.h"

#include "street/blanks.h"
#include "street/locationcell.h"
#include "usertextlines.h"
#include "whoswhotable.h"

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

// A row of a table, its cells as they are.
std::string TableRow(const std::vector<std::string> &cells)
{
    std::string row = "|";
    for (const std::string &cell : cells)
        row += " " + cell + " |";
    return row + "\n";
}

// The who's who: a row a building in the order of the key, each cell's text on one line.
std::string WhosWhoTable(std::span<const street::BuildingRecord> records,
                         std::span<const std::string> labels)
{
    std::vector<std::string> header;
    for (const std::string &column : WhosWhoHeader(labels))
        header.push_back(OneLine(column));
    std::vector<std::string> rule(header.size(), "---");
    rule.front() = "---:";
    std::string text = "\n## Who's who\n\n" + TableRow(header) + TableRow(rule);
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::vector<std::string> cells;
        for (const std::string &cell : WhosWhoRow(static_cast<int>(i) + 1, records[i], labels))
            cells.push_back(OneLine(cell));
        text += TableRow(cells);
    }
    return text;
}

// The details under their heading, a line each with its label in bold; a list's line without a
// label stands as it was read.
std::string DetailsSection(std::span<const street::BuildingDetail> details)
{
    std::string text = "\n### Details\n\n";
    for (std::size_t i = 0; i < details.size(); ++i) {
        if (i > 0)
            text += "\\\n";
        if (!details[i].label.empty())
            text += "**" + OneLine(details[i].label) + ":** ";
        text += EscapedText(details[i].text, "\\\n");
    }
    return text + "\n";
}

} // namespace

std::string StreetMarkdown(std::string_view wardCaption,
                           std::span<const street::BuildingRecord> records,
                           std::string_view pictureFileName, std::span<const std::string> whoLabels)
{
    const std::string ward = OneLine(wardCaption);
    std::string text = "# " + ward + "\n";
    if (!whoLabels.empty() && !records.empty())
        text += WhosWhoTable(records, whoLabels);
    text += "\n![Map of " + ward + "](" + LinkTarget(pictureFileName) + ")\n";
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
            text += DetailsSection(record.Details);
    }
    return text;
}

} // namespace output
