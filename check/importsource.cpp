#include "importsource.h"

#include "street/blanks.h"
#include "street/datafilereader.h"
#include "street/describe.h"
#include "street/encoding.h"
#include "street/numbers.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <optional>

namespace street::check {

namespace {

constexpr std::uint64_t kMostWeight = 1'000'000;
constexpr std::uint64_t kMostRoll = 1'000'000;
constexpr std::uint64_t kMostBookDice = 100;
constexpr std::uint64_t kMostBookTotal = 100'000;
// A table holds at most 32767 rows: past one line more than that (for a first line of dice or
// headings) and the row that is one too many, the source is not read, however large it is.
constexpr std::size_t kMostSourceLines = 32767 + 2;
// A source whose lines fail this often is no table: the rest are counted, not told.
constexpr std::size_t kMostToldProblems = 20;

// A line that is not blank, trimmed and as UTF-8.
struct SourceLine {
    int number = 0;
    std::string text;
};

struct RollRange {
    std::uint64_t low = 0;
    std::uint64_t high = 0;
};

struct BookDice {
    std::uint64_t count = 0;
    std::uint64_t sides = 0;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A byte no text of a table should hold: a control character other than a tab. NUL among them.
std::optional<unsigned char> ControlByte(std::string_view line)
{
    for (const char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && byte != '\t') || byte == 0x7F)
            return byte;
    }
    return std::nullopt;
}

struct SourceLines {
    std::vector<SourceLine> lines;
    std::vector<Finding> problems; // lines holding bytes no text can, as many as are told
    std::vector<Finding> notes;    // lines read as Windows-1252, as many as are told
    std::size_t untoldProblems = 0;
    std::size_t untoldNotes = 0;
};

// Keeps `finding` unless as many are told already: a source of thousands of broken lines is told
// in a screenful, and never held in memory line by line.
void Tell(std::vector<Finding> &told, std::size_t &untold, Finding finding)
{
    if (told.size() < kMostToldProblems)
        told.push_back(std::move(finding));
    else
        ++untold;
}

// The findings by line, those past the most told counted in a last one.
void SortAndCap(std::vector<Finding> &findings, std::size_t untold, const std::string &what)
{
    std::stable_sort(findings.begin(), findings.end(),
                     [](const Finding &a, const Finding &b) { return a.line < b.line; });
    if (findings.size() > kMostToldProblems) {
        untold += findings.size() - kMostToldProblems;
        findings.resize(kMostToldProblems);
    }
    if (untold > 0)
        findings.push_back({findings.back().line, findings.back().severity,
                            "and " + std::to_string(untold) + " more lines below " + what});
}

// The lines that are not blank, as far as a table can reach: each one's bytes as UTF-8, a line
// that is not UTF-8 read as Windows-1252 and said so.
SourceLines NonBlankLines(std::string_view source)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (source.starts_with(kByteOrderMark))
        source.remove_prefix(kByteOrderMark.size());
    SourceLines read;
    int number = 0;
    for (std::size_t at = 0; at < source.size() && read.lines.size() < kMostSourceLines;) {
        const std::size_t feed = source.find('\n', at);
        const std::size_t next = feed == std::string_view::npos ? source.size() : feed + 1;
        std::string_view line = source.substr(at, next - at);
        at = next;
        ++number;
        if (line.ends_with('\n'))
            line.remove_suffix(1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        line = TrimBlanks(line);
        if (line.empty())
            continue;
        if (const std::optional<unsigned char> control = ControlByte(line)) {
            char code[8];
            std::snprintf(code, sizeof code, "0x%02X", *control);
            Tell(read.problems, read.untoldProblems,
                 {number, Finding::Severity::Error,
                  std::string("the line holds the control byte ") + code +
                      (*control == 0 ? " (NUL)" : "") +
                      ", which no text of a table can hold: is the source a text file?"});
            continue;
        }
        if (!IsValidUtf8(line))
            Tell(read.notes, read.untoldNotes,
                 {number, Finding::Severity::Warning,
                  "the line is not UTF-8: its bytes are read as Windows-1252, " +
                      QuoteForReport(Windows1252ToUtf8(line))});
        read.lines.push_back({number, DecodeDataText(line)});
    }
    return read;
}

// Takes the digits at the start of `text` as a whole number.
std::optional<std::uint64_t> TakeNumber(std::string_view &text)
{
    std::size_t length = 0;
    while (length < text.size() && IsDigit(text[length]))
        ++length;
    const std::optional<std::uint64_t> number = ParseWholeNumber(text.substr(0, length), kMostRoll);
    if (number)
        text.remove_prefix(length);
    return number;
}

// Takes a hyphen, a dash or a minus sign, as books and spreadsheets write a range.
bool TakeDash(std::string_view &text)
{
    for (const std::string_view dash :
         {"-", "\xE2\x80\x90", "\xE2\x80\x91", "\xE2\x80\x93", "\xE2\x80\x94", "\xE2\x88\x92"}) {
        if (text.starts_with(dash)) {
            text.remove_prefix(dash.size());
            return true;
        }
    }
    return false;
}

// Takes "3", "1-3" or "01 – 05" from the start of `text`.
std::optional<RollRange> TakeRange(std::string_view &text)
{
    const std::optional<std::uint64_t> low = TakeNumber(text);
    if (!low)
        return std::nullopt;
    std::string_view rest = TrimLeadingBlanks(text);
    if (!TakeDash(rest))
        return RollRange{*low, *low};
    rest = TrimLeadingBlanks(rest);
    const std::optional<std::uint64_t> high = TakeNumber(rest);
    if (!high)
        return RollRange{*low, *low}; // the dash parts the roll from its text
    text = rest;
    return RollRange{*low, *high};
}

// Takes what parts a roll from its text: blanks, or a ".", ":", ")", "|" or dash, with blanks
// around it.
bool TakeRowSeparator(std::string_view &text)
{
    const std::size_t before = text.size();
    text = TrimLeadingBlanks(text);
    if (!text.empty() && std::string_view(".:)|").find(text.front()) != std::string_view::npos)
        text.remove_prefix(1);
    else
        TakeDash(text);
    text = TrimLeadingBlanks(text);
    return text.size() < before;
}

// Takes the roll or range of rolls of a row from a book's list, leaving its text.
std::optional<RollRange> TakeBookRow(std::string_view &line)
{
    const std::optional<RollRange> range = TakeRange(line);
    return range && TakeRowSeparator(line) ? range : std::nullopt;
}

std::optional<RollRange> WholeRange(std::string_view field)
{
    std::optional<RollRange> range = TakeRange(field);
    return range && field.empty() ? range : std::nullopt;
}

// "this row's rolls, 2 to 3," for a message about them.
std::string RowRolls(const RollRange &range)
{
    std::string rolls = std::to_string(range.low);
    if (range.high != range.low)
        rolls += " to " + std::to_string(range.high);
    return "this row's rolls, " + rolls + ",";
}

// "d8 Device", "1d20", "2d6 Weather": the dice of a list from a book, and a title.
std::optional<BookDice> ReadBookDice(std::string_view line)
{
    std::optional<std::uint64_t> count = TakeNumber(line);
    if (line.empty() || (line.front() != 'd' && line.front() != 'D'))
        return std::nullopt;
    line.remove_prefix(1);
    const std::optional<std::uint64_t> sides = TakeNumber(line);
    if (!sides || (!line.empty() && !IsBlank(line.front())))
        return std::nullopt;
    return BookDice{count.value_or(1), *sides};
}

// The chance of every total of the dice rolled as a book rolls them: each die 1 to S evenly.
std::vector<double> BookChances(const BookDice &dice)
{
    const auto sides = static_cast<std::size_t>(dice.sides);
    std::vector<double> chances{1.0};
    for (std::uint64_t die = 0; die < dice.count; ++die) {
        std::vector<double> next(chances.size() + sides, 0.0);
        double window = 0; // chances of the totals from total-S to total-1
        for (std::size_t total = 1; total < next.size(); ++total) {
            if (total - 1 < chances.size())
                window += chances[total - 1];
            if (total > sides && total - sides - 1 < chances.size())
                window -= chances[total - sides - 1];
            next[total] = std::max(window, 0.0) / static_cast<double>(sides);
        }
        chances = std::move(next);
    }
    return chances;
}

// The fields of a CSV line as spreadsheets write them: a quoted field may hold the separator and
// doubled quotes. None when a quote is not closed on the line.
std::optional<std::vector<std::string>> CsvFields(std::string_view line, char separator)
{
    std::vector<std::string> fields;
    for (;;) {
        std::string field;
        std::string_view rest = TrimLeadingBlanks(line);
        if (rest.starts_with('"')) {
            rest.remove_prefix(1);
            for (;;) {
                const std::size_t quote = rest.find('"');
                if (quote == std::string_view::npos)
                    return std::nullopt;
                field.append(rest.substr(0, quote));
                rest.remove_prefix(quote + 1);
                if (!rest.starts_with('"'))
                    break;
                field += '"';
                rest.remove_prefix(1);
            }
            line = rest;
        }
        const std::size_t end = line.find(separator);
        field.append(line.substr(0, end));
        fields.emplace_back(TrimBlanks(field));
        if (end == std::string_view::npos)
            return fields;
        line.remove_prefix(end + 1);
    }
}

bool IsWholeNumberText(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

enum class CsvShape { RangeText, TextWeight };

bool Fits(const std::vector<std::string> &fields, CsvShape shape)
{
    if (fields.size() != 2)
        return false;
    return shape == CsvShape::RangeText ? WholeRange(fields[0]).has_value()
                                        : IsWholeNumberText(fields[1]);
}

bool FitsEither(const std::optional<std::vector<std::string>> &fields)
{
    return fields && (Fits(*fields, CsvShape::RangeText) || Fits(*fields, CsvShape::TextWeight));
}

// "roll 8 is", "rolls 8 to 9 are": the rolls from `low` to `high`.
std::string RollsAre(std::uint64_t low, std::uint64_t high)
{
    return low == high ? "roll " + std::to_string(low) + " is"
                       : "rolls " + std::to_string(low) + " to " + std::to_string(high) + " are";
}

// The end of a range spelt in words at the start of a row's text, as "8" of "to 8 - Pulley" after
// the roll 4: the row means rolls 4 to 8, which only a dash says.
std::optional<std::string_view> SpeltRangeEnd(std::string_view text)
{
    for (const std::string_view word : {"to", "through", "thru", "till", "until", "or", "and"}) {
        if (text.size() <= word.size() || !IsBlank(text[word.size()]) ||
            !std::equal(word.begin(), word.end(), text.begin(),
                        [](char lower, char c) { return (c | 0x20) == lower; }))
            continue;
        const std::string_view rest = TrimLeadingBlanks(text.substr(word.size()));
        std::size_t digits = 0;
        while (digits < rest.size() && IsDigit(rest[digits]))
            ++digits;
        if (digits > 0)
            return rest.substr(0, digits);
    }
    return std::nullopt;
}

class SourceReader {
public:
    // `firstRoll`: the lowest roll the source's dice give, when it has dice.
    explicit SourceReader(std::string form = {}, std::optional<std::uint64_t> firstRoll = {})
    {
        m_source.form = std::move(form);
        if (firstRoll && *firstRoll > 0)
            m_lastHigh = *firstRoll - 1;
    }
    void problem(int line, std::string message)
    {
        m_source.problems.push_back({line, Finding::Severity::Error, std::move(message)});
    }
    // The rolls after the last row's up to `highest` are in no row: said on that row's line.
    void lastRollIs(std::uint64_t highest)
    {
        if (m_lastHigh && *m_lastHigh < highest && !m_source.entries.empty())
            missing(m_source.entries.back().line, *m_lastHigh + 1, highest);
    }
    // An entry, unless its text is empty.
    void entry(const SourceLine &line, std::string_view text, double weight)
    {
        if (text.empty())
            problem(line.number, "the entry has no text");
        else
            m_source.entries.push_back({std::string(text), weight, line.number});
    }
    // Each row's range must start after the row above ends, so that no roll has two rows.
    bool rangeFollows(const SourceLine &line, const RollRange &range)
    {
        if (range.low > range.high) {
            problem(line.number, "the range " + std::to_string(range.low) + "-" +
                                     std::to_string(range.high) + " runs backwards");
            return false;
        }
        if (m_lastHigh && range.low <= *m_lastHigh) {
            problem(line.number, RowRolls(range) +
                                     " overlap or come before those of the row above, which end "
                                     "at " +
                                     std::to_string(*m_lastHigh));
            return false;
        }
        if (m_lastHigh && range.low > *m_lastHigh + 1)
            missing(line.number, *m_lastHigh + 1, range.low - 1);
        m_lastHigh = range.high;
        return true;
    }
    // The weights made shares; nothing at all when there is a problem.
    ImportSource finish(int lastLine)
    {
        if (m_source.problems.empty() && m_source.entries.empty())
            problem(lastLine, "there is no entry to make a table of");
        if (!m_source.problems.empty()) {
            m_source.entries.clear();
            m_source.notes.clear();
            return std::move(m_source);
        }
        double total = 0;
        for (const SourceEntry &entry : m_source.entries)
            total += entry.asked;
        for (SourceEntry &entry : m_source.entries)
            entry.asked /= total;
        return std::move(m_source);
    }

private:
    // Rolls no row covers: the rows' shares are of the rolls the rows do cover.
    void missing(int line, std::uint64_t low, std::uint64_t high)
    {
        m_source.notes.push_back({line, Finding::Severity::Warning,
                                  RollsAre(low, high) +
                                      " in no row: " + (low == high ? "its" : "their") +
                                      " share goes to the others"});
    }

    ImportSource m_source;
    std::optional<std::uint64_t> m_lastHigh;
};

ImportSource ReadBookList(const std::vector<SourceLine> &lines, const BookDice &dice)
{
    const std::string diceName = std::to_string(dice.count) + "d" + std::to_string(dice.sides);
    SourceReader reader("a list for " + diceName, dice.count);
    if (dice.count == 0 || dice.sides == 0 || dice.count > kMostBookDice ||
        dice.count * dice.sides > kMostBookTotal) {
        reader.problem(lines.front().number, diceName + " cannot be read as the dice of a list");
        return reader.finish(lines.front().number);
    }
    const std::vector<double> chances = BookChances(dice);
    const std::uint64_t highest = dice.count * dice.sides;
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const SourceLine &line = lines[index];
        std::string_view rest = line.text;
        std::optional<RollRange> range = TakeBookRow(rest);
        if (!range) {
            reader.problem(line.number, QuoteForReport(line.text) +
                                            " is not a row of the list: a roll or a range of "
                                            "rolls, then its text");
            continue;
        }
        if (const std::optional<std::string_view> end = SpeltRangeEnd(rest);
            end && range->low == range->high) {
            reader.problem(line.number, QuoteForReport(line.text) +
                                            " has a range that cannot be read: write it with a "
                                            "dash, as " +
                                            std::to_string(range->low) + "-" + std::string(*end));
            continue;
        }
        // A single die reads its top face as 0 or 00: 00 is 100 on a d100.
        if (dice.count == 1) {
            range->low = range->low == 0 ? dice.sides : range->low;
            range->high = range->high == 0 ? dice.sides : range->high;
        }
        if (range->low < dice.count || range->high > highest) {
            reader.problem(line.number, RowRolls(*range) + " lie outside " + diceName + " (" +
                                            std::to_string(dice.count) + " to " +
                                            std::to_string(highest) + ")");
            continue;
        }
        if (!reader.rangeFollows(line, *range))
            continue;
        reader.entry(line, rest,
                     std::accumulate(chances.begin() + static_cast<std::ptrdiff_t>(range->low),
                                     chances.begin() + static_cast<std::ptrdiff_t>(range->high) + 1,
                                     0.0));
    }
    reader.lastRollIs(highest);
    return reader.finish(lines.back().number);
}

ImportSource ReadCsv(const std::vector<SourceLine> &lines, std::size_t first, char separator)
{
    std::vector<std::optional<std::vector<std::string>>> rows;
    for (std::size_t index = first; index < lines.size(); ++index)
        rows.push_back(CsvFields(lines[index].text, separator));
    // The first row that fits one shape alone tells which; "1,2" fits both.
    CsvShape shape = CsvShape::RangeText;
    for (const auto &fields : rows) {
        if (!fields)
            continue;
        const bool ranged = Fits(*fields, CsvShape::RangeText);
        if (ranged != Fits(*fields, CsvShape::TextWeight)) {
            shape = ranged ? CsvShape::RangeText : CsvShape::TextWeight;
            break;
        }
    }

    SourceReader reader(shape == CsvShape::RangeText ? "a CSV of ranges" : "a CSV of weights");
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const SourceLine &line = lines[first + index];
        const auto &fields = rows[index];
        if (!fields) {
            reader.problem(line.number, "a quote is opened and not closed on the line");
            continue;
        }
        if (fields->size() != 2) {
            reader.problem(line.number, QuoteForReport(line.text) + " is not a row of the table: " +
                                            (shape == CsvShape::RangeText
                                                 ? "a range and a text, as 1-3,Goblins"
                                                 : "a text and a weight, as Goblins,3"));
            continue;
        }
        if (shape == CsvShape::TextWeight) {
            const std::optional<std::uint64_t> weight = ParseWholeNumber((*fields)[1], kMostWeight);
            if (!weight || *weight == 0)
                reader.problem(line.number, "the weight " + QuoteForReport((*fields)[1]) +
                                                " is not a whole number from 1 to 1000000");
            else
                reader.entry(line, (*fields)[0], static_cast<double>(*weight));
            continue;
        }
        const std::optional<RollRange> range = WholeRange((*fields)[0]);
        if (!range)
            reader.problem(line.number, QuoteForReport((*fields)[0]) +
                                            " is not a roll or a range of rolls, as 1-3");
        else if (reader.rangeFollows(line, *range))
            reader.entry(line, (*fields)[1], static_cast<double>(range->high - range->low + 1));
    }
    return reader.finish(lines.back().number);
}

ImportSource ReadPlainList(const std::vector<SourceLine> &lines)
{
    SourceReader reader("a list of entries");
    for (const SourceLine &line : lines) {
        if (FitsEither(CsvFields(line.text, ','))) {
            reader.problem(line.number, QuoteForReport(line.text) +
                                            " reads as a row of a CSV table, but the list is "
                                            "one entry a line");
            continue;
        }
        const std::size_t caret = line.text.rfind('^');
        if (caret == std::string::npos) {
            reader.entry(line, line.text, 1);
            continue;
        }
        const std::string_view weightText =
            TrimBlanks(std::string_view(line.text).substr(caret + 1));
        const std::optional<std::uint64_t> weight = ParseWholeNumber(weightText, kMostWeight);
        if (!weight || *weight == 0)
            reader.problem(line.number, "the weight " + QuoteForReport(weightText) +
                                            " after ^ is not a whole number from 1 to 1000000");
        else
            reader.entry(line, TrimBlanks(std::string_view(line.text).substr(0, caret)),
                         static_cast<double>(*weight));
    }
    return reader.finish(lines.back().number);
}

// The source's lines read in the shape their first lines show.
ImportSource ReadShape(const std::vector<SourceLine> &lines)
{
    if (lines.empty())
        return SourceReader().finish(1);
    // A line of dice over an entry that is no row, as "1d6 gold pieces", begins a plain list.
    const std::optional<BookDice> dice = ReadBookDice(lines.front().text);
    std::string_view second = lines.size() > 1 ? lines[1].text : std::string_view();
    if (dice && (second.empty() || TakeBookRow(second)))
        return ReadBookList(lines, *dice);
    // A CSV's fields parted by whichever separator makes its first row fit, or its second
    // under a header row of two fields.
    for (const char separator : {'\t', ',', ';'}) {
        const auto first = CsvFields(lines.front().text, separator);
        if (FitsEither(first))
            return ReadCsv(lines, 0, separator);
        if (first && first->size() == 2 && lines.size() > 1 &&
            FitsEither(CsvFields(lines[1].text, separator)))
            return ReadCsv(lines, 1, separator);
    }
    return ReadPlainList(lines);
}

} // namespace

ImportSource ReadImportSource(std::string_view source)
{
    SourceLines lines = NonBlankLines(source);
    ImportSource read = ReadShape(lines.lines);
    read.problems.insert(read.problems.end(), lines.problems.begin(), lines.problems.end());
    if (!read.problems.empty()) {
        SortAndCap(read.problems, lines.untoldProblems, "cannot be read: is the source a table?");
        read.entries.clear();
        read.notes.clear();
        return read;
    }
    read.notes.insert(read.notes.end(), lines.notes.begin(), lines.notes.end());
    if (!read.notes.empty())
        SortAndCap(read.notes, lines.untoldNotes, "have notes like these");
    return read;
}

} // namespace street::check
