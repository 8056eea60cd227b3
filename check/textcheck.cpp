#include "textcheck.h"

#include "checkandodds.h"
#include "filelines.h"
#include "street/datafilereader.h"
#include "street/detaillines.h"
#include "street/failure.h"
#include "street/rowitem.h"
#include "street/sections.h"
#include "street/streetdatareader.h"
#include "street/table.h"

namespace street::check {

namespace {

class LineReader {
public:
    LineReader(std::string_view bytes, const std::string &path, TextCheck &check)
        : m_bytes(bytes), m_path(path), m_lines(FileLines(bytes)),
          m_headers(street::IndexBracketLines(bytes)), m_check(check)
    {
    }

    void streetData()
    {
        street::StreetDataLines read;
        try {
            street::DataFileReader file(m_bytes, m_path);
            street::ReadStreetData(file, {}, &read);
        } catch (const street::Failure &) {
            // what was read before the failure is still shown; the finding says the rest
        }
        if (read.wardNamesLine) {
            mark(read.wardNamesLine, LineRole::Header);
            mark(read.wardNamesLine + 1, LineRole::Skipped);
        }
        mark(read.countLine, LineRole::CountLine);
        mark(read.cityMapLine, LineRole::Header);
        for (const int line : read.nameLines)
            mark(line, LineRole::Text);
        for (const int line : read.mapLines)
            mark(line, LineRole::Text);
    }

    void details()
    {
        const auto place = m_headers.find(street::kDetailsHeader);
        if (place == m_headers.end())
            return;
        mark(place->second.number, LineRole::Header);
        street::DetailsBodyLines body;
        try {
            street::DataFileReader file(m_bytes.substr(place->second.next), m_path,
                                        place->second.number);
            for (const street::DetailLine &line : street::ReadDetailLines(file, &body))
                mark(line.line, LineRole::Row);
        } catch (const street::Failure &) {
            // the lines read before the failure are still shown; the finding says the rest
        }
        mark(body.unreadLine, LineRole::Skipped);
        mark(body.countLine, LineRole::CountLine);
    }

    void section(const SectionOdds &odds)
    {
        if (odds.headerLine == 0)
            return;
        mark(odds.headerLine, LineRole::Header);
        mark(odds.lines.diceLine, LineRole::DiceLine);
        mark(odds.lines.countLine, LineRole::CountLine);
        const LineRole rowRole =
            street::IsTableHeader(odds.header) ? LineRole::Row : LineRole::DetailRow;
        for (const street::TableRowLines &row : odds.lines.rows) {
            for (int line = row.first; line <= row.last; ++line)
                mark(line, rowRole);
            markNumbers(row);
        }
    }

private:
    void mark(int line, LineRole role)
    {
        if (line > 0)
            m_check.lines[line].role = role;
    }

    // Notes how much of each line of `row` holds its Low and High, the first two of its items as
    // the row reader takes them, whatever lines they stand on.
    void markNumbers(const street::TableRowLines &row)
    {
        int numbers = 2;
        for (int line = row.first; line <= row.last && numbers > 0; ++line) {
            if (line < 1 || line > static_cast<int>(m_lines.size()))
                return;
            const std::string_view text = m_lines[static_cast<std::size_t>(line - 1)];
            std::size_t next = 0;
            do {
                next = street::NextRowItem(text, next).next;
                --numbers;
            } while (numbers > 0 && next != std::string_view::npos);
            m_check.lines[line].numbersEnd = next == std::string_view::npos ? text.size() : next;
        }
    }

    std::string_view m_bytes;
    const std::string &m_path;
    std::vector<std::string_view> m_lines;
    std::map<std::string, street::LinePlace, std::less<>> m_headers;
    TextCheck &m_check;
};

} // namespace

TextCheck CheckText(std::string_view bytes, const std::string &path)
{
    TextCheck check;
    try {
        check = CheckAndOdds(bytes, path);
    } catch (const street::Failure &failure) {
        check = {{{1, Finding::Severity::Error, failure.description()}}, {}, {}};
    }
    LineReader lines(bytes, path, check);
    lines.streetData();
    lines.details();
    for (const SectionOdds &section : check.odds)
        lines.section(section);
    return check;
}

} // namespace street::check
