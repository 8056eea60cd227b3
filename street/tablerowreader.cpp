/*
 * Reads table-row items one at a time from a DataFileReader, keeping the current line and a
 * position in it, so rows can run across lines freely. readItem fetches a new line only when the
 * last one is used up. readText, appendText and readNumber each take one item from it and decode
 * or convert it. Failures name the section, the line and, once startRow has been called, how many
 * rows were read.
 */
#include "tablerowreader.h"

#include "describe.h"
#include "encoding.h"
#include "failure.h"
#include "numbers.h"
#include "rowitem.h"

namespace street {

TableRowReader::TableRowReader(DataFileReader &file, std::string_view header)
    : m_file(file), m_header(header)
{
}

std::string TableRowReader::place() const
{
    return SectionPlace(m_header, m_file.fileName());
}

std::string_view TableRowReader::readItem()
{
    if (!m_haveLine) {
        // Before startRow is first called, m_row is -1, so the message names only the line; after
        // it, "2 of 5 rows read" says how far the reading got.
        if (!m_file.readLine(m_line, m_lineStorage))
            throw Failure(FailureKind::EndOfFile,
                          "end of file reached in " + place() + " after line " +
                              std::to_string(m_file.lineNumber()) +
                              (m_row < 0 ? ""
                                         : ", " + std::to_string(m_row) + " of " +
                                               std::to_string(m_rows) + " rows read"));
        m_position = 0;
        m_haveLine = true;
        // A new line may use another encoding, so the cached check is cleared here; appendText
        // recomputes it at most once per line, and only when it meets a non-ASCII item.
        m_lineIsUtf8.reset();
    }

    const RowItem item = NextRowItem(m_line, m_position);
    // npos means the line end closed this item, so the next read starts on a fresh line.
    if (item.next == std::string_view::npos)
        m_haveLine = false;
    else
        m_position = item.next;
    // The view points into m_line, which lies in the file's buffer or in m_lineStorage, so it
    // holds only until the next line is read.
    return item.text;
}

std::string TableRowReader::readText()
{
    std::string text;
    appendText(text);
    return text;
}

void TableRowReader::appendText(std::string &text)
{
    const std::string_view item = readItem();
    // Plain ASCII reads the same either way, so the line is checked only for a text beyond it.
    if (IsAscii(item)) {
        text += item;
        return;
    }
    // The whole line decides the encoding, so every non-ASCII item on one line is decoded the same
    // way.
    if (!m_lineIsUtf8)
        m_lineIsUtf8 = IsValidUtf8(m_line);
    text += *m_lineIsUtf8 ? std::string(item) : Windows1252ToUtf8(item);
}

std::int16_t TableRowReader::readNumber(const char *field)
{
    const std::string_view item = readItem();
    // Built only when a failure needs it; the row is shown 1-based, so m_row 2 reads "row 3".
    const auto what = [&] {
        return "the " + std::string(field) + " of row " + std::to_string(m_row + 1) + " on line " +
               std::to_string(m_file.lineNumber()) + " of " + place();
    };
    const std::optional<double> value = ReadNumber(item);
    if (!value)
        throw Failure(FailureKind::InvalidArgument,
                      "no number in " + what() + ": " + QuoteForReport(item));
    // A failure from RoundToInt16 is replaced by an Overflow that names the field, row and line,
    // as for a High of 40000.
    try {
        return RoundToInt16(*value);
    } catch (const Failure &) {
        throw Failure(FailureKind::Overflow, "overflow of " + what() + ": " + FormatNumber(*value) +
                                                 " is outside -32768 to 32767");
    }
}

} // namespace street
