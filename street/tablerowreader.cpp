#include "tablerowreader.h"

#include "describe.h"
#include "encoding.h"
#include "failure.h"
#include "numbers.h"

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
        if (!m_file.readLine(m_line, m_lineStorage))
            throw Failure(FailureKind::EndOfFile,
                          "end of file reached in " + place() + " after line " +
                              std::to_string(m_file.lineNumber()) +
                              (m_row < 0 ? ""
                                         : ", " + std::to_string(m_row) + " of " +
                                               std::to_string(m_rows) + " rows read"));
        m_position = 0;
        m_haveLine = true;
        m_lineIsUtf8.reset();
    }

    const std::string_view rest = m_line.substr(m_position);
    const std::size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        m_haveLine = false;
        return {};
    }

    std::string_view item;
    std::size_t itemEnd = start; // where the search for the comma after the item begins
    if (rest[start] == '"') {
        const std::size_t closing = rest.find('"', start + 1);
        item = rest.substr(start + 1, closing == std::string_view::npos ? std::string_view::npos
                                                                        : closing - start - 1);
        itemEnd = closing == std::string_view::npos ? rest.size() : closing + 1;
    }
    const std::size_t comma = rest.find(',', itemEnd);
    if (rest[start] != '"') {
        item = rest.substr(start, comma == std::string_view::npos ? std::string_view::npos
                                                                  : comma - start);
        const std::size_t last = item.find_last_not_of(' ');
        item = item.substr(0, last == std::string_view::npos ? 0 : last + 1);
    }

    if (comma == std::string_view::npos)
        m_haveLine = false;
    else
        m_position += comma + 1;
    return item;
}

std::string TableRowReader::readText()
{
    const std::string_view item = readItem();
    // Plain ASCII reads the same either way, so the line is checked only for a text beyond it.
    if (IsAscii(item))
        return std::string(item);
    if (!m_lineIsUtf8)
        m_lineIsUtf8 = IsValidUtf8(m_line);
    return *m_lineIsUtf8 ? std::string(item) : Windows1252ToUtf8(item);
}

std::int16_t TableRowReader::readNumber(const char *field)
{
    const std::string_view item = readItem();
    const auto what = [&] {
        return "the " + std::string(field) + " of row " + std::to_string(m_row + 1) + " on line " +
               std::to_string(m_file.lineNumber()) + " of " + place();
    };
    const std::optional<double> value = ReadNumber(item);
    if (!value)
        throw Failure(FailureKind::InvalidArgument,
                      "no number in " + what() + ": " + QuoteForReport(item));
    try {
        return RoundToInt16(*value);
    } catch (const Failure &) {
        throw Failure(FailureKind::Overflow, "overflow of " + what() + ": " + FormatNumber(*value) +
                                                 " is outside -32768 to 32767");
    }
}

} // namespace street
