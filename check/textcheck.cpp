#include "textcheck.h"

#include "checkandodds.h"
#include "street/datatext.h"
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
    LineReader(const street::DataText &text, TextCheck &check) : m_text(text), m_check(check) {}

    void streetData()
    {
        street::StreetDataLines read;
        try {
            street::DataFileReader file = m_text.reader();
            street::ReadStreetData(file, {}, &read);
        } catch (const street::Failure &) {
            // what was read before the failure is still shown; the finding says the rest
        }
        mark(read.wardNamesLine, LineRole::Header);
        mark(read.unreadLine, LineRole::Skipped);
        mark(read.countLine, LineRole::CountLine);
        mark(read.cityMapLine, LineRole::Header);
        for (const int line : read.nameLines)
            mark(line, LineRole::Text);
        for (const int line : read.mapLines)
            mark(line, LineRole::Text);
    }

    void details()
    {
        const street::DetailLinesRead &read = m_text.detailLines();
        if (read.headerLine == 0)
            return;
        mark(read.headerLine, LineRole::Header);
        mark(read.body.unreadLine, LineRole::Skipped);
        mark(read.body.countLine, LineRole::CountLine);
        for (const street::DetailLine &line : read.lines)
            mark(line.line, LineRole::Row);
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
            const std::vector<std::string_view> &lines = m_text.lines();
            if (line < 1 || line > static_cast<int>(lines.size()))
                return;
            const std::string_view text = lines[static_cast<std::size_t>(line - 1)];
            std::size_t next = 0;
            do {
                next = street::NextRowItem(text, next).next;
                --numbers;
            } while (numbers > 0 && next != std::string_view::npos);
            m_check.lines[line].numbersEnd = next == std::string_view::npos ? text.size() : next;
        }
    }

    const street::DataText &m_text;
    TextCheck &m_check;
};

} // namespace

TextCheck CheckText(std::string_view bytes, const std::string &path)
{
    const street::DataText text(std::string(bytes), path);
    TextCheck check;
    try {
        check = CheckAndOdds(text);
    } catch (const street::Failure &failure) {
        check = {{{1, Finding::Severity::Error, failure.description()}}, {}, {}};
    }
    LineReader lines(text, check);
    lines.streetData();
    lines.details();
    for (const SectionOdds &section : check.odds)
        lines.section(section);
    return check;
}

} // namespace street::check
