#pragma once

#include "datafilereader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace street {

// Reads the comma-separated items of table rows, one after another whatever the lines: a line end
// ends an item just as a comma does, and an empty line is one empty item. Blanks before an item
// are skipped; a quoted item is the text between the quotes (up to the line end when never
// closed) and what follows it up to the next comma is skipped; an unquoted item runs to the next
// comma or line end and loses its trailing blanks.
class TableRowReader {
public:
    // `header` names the section for failure descriptions, as in "\"[Goods]\" of city.dat";
    // it must outlive the reader.
    TableRowReader(DataFileReader &file, std::string_view header);

    // The next item as raw bytes, valid until the next read. Throws Failure(EndOfFile) when the
    // file ends first.
    std::string_view readItem();
    // The next item as UTF-8 text (its line read as Windows-1252 unless the line is valid UTF-8).
    std::string readText();
    // The same, appended to `text`.
    void appendText(std::string &text);
    // The next item as a whole number; `field` ("Low", "High") names it for failure descriptions.
    // A fraction is rounded half to even. Throws Failure(Overflow) outside -32768..32767 and
    // Failure(InvalidArgument) when the item holds no number.
    std::int16_t readNumber(const char *field);

    // Called before each row (0-based of `rows`), so that failures say how far the reading got.
    void startRow(int row, int rows)
    {
        m_row = row;
        m_rows = rows;
    }

private:
    // "\"[Goods]\" of city.dat", for failure descriptions.
    std::string place() const;

    DataFileReader &m_file;
    std::string_view m_header;
    int m_row = -1; // none started
    int m_rows = 0;
    std::string_view m_line; // in the file's read buffer, or in m_lineStorage
    std::string m_lineStorage;
    std::size_t m_position = 0;
    bool m_haveLine = false;          // m_line still has items from m_position on
    std::optional<bool> m_lineIsUtf8; // of the current line, once a text needs to know
};

} // namespace street
