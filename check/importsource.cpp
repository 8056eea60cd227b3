#include "importsource.h"

#include "street/blanks.h"
#include "street/datafilereader.h"
#include "street/encoding.h"
#include "street/numbers.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>

namespace street::check {

namespace {

constexpr std::uint64_t kMostWeight = 1'000'000;
constexpr std::uint64_t kMostRoll = 1'000'000;
constexpr std::uint64_t kMostBookDice = 100;
constexpr std::uint64_t kMostBookTotal = 100'000;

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

std::vector<SourceLine> NonBlankLines(std::string_view source)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (source.starts_with(kByteOrderMark))
        source.remove_prefix(kByteOrderMark.size());
    std::vector<SourceLine> lines;
    ForEachLine(source, [&](std::string_view line, const LinePlace &place) {
        line = TrimBlanks(line);
        if (!line.empty())
            lines.push_back({place.number, DecodeDataText(line)});
    });
    return lines;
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

class SourceReader {
public:
    void problem(int line, std::string message)
    {
        m_source.problems.push_back({line, Finding::Severity::Error, std::move(message)});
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
    ImportSource m_source;
    std::optional<std::uint64_t> m_lastHigh;
};

ImportSource ReadBookList(const std::vector<SourceLine> &lines, const BookDice &dice)
{
    SourceReader reader;
    const std::string diceName = std::to_string(dice.count) + "d" + std::to_string(dice.sides);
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
            reader.problem(line.number, "\"" + line.text +
                                            "\" is not a row of the list: a roll or a range of "
                                            "rolls, then its text");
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

    SourceReader reader;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const SourceLine &line = lines[first + index];
        const auto &fields = rows[index];
        if (!fields) {
            reader.problem(line.number, "a quote is opened and not closed on the line");
            continue;
        }
        if (fields->size() != 2) {
            reader.problem(line.number, "\"" + line.text + "\" is not a row of the table: " +
                                            (shape == CsvShape::RangeText
                                                 ? "a range and a text, as 1-3,Goblins"
                                                 : "a text and a weight, as Goblins,3"));
            continue;
        }
        if (shape == CsvShape::TextWeight) {
            const std::optional<std::uint64_t> weight = ParseWholeNumber((*fields)[1], kMostWeight);
            if (!weight || *weight == 0)
                reader.problem(line.number, "the weight \"" + (*fields)[1] +
                                                "\" is not a whole number from 1 to 1000000");
            else
                reader.entry(line, (*fields)[0], static_cast<double>(*weight));
            continue;
        }
        const std::optional<RollRange> range = WholeRange((*fields)[0]);
        if (!range)
            reader.problem(line.number,
                           "\"" + (*fields)[0] + "\" is not a roll or a range of rolls, as 1-3");
        else if (reader.rangeFollows(line, *range))
            reader.entry(line, (*fields)[1], static_cast<double>(range->high - range->low + 1));
    }
    return reader.finish(lines.back().number);
}

ImportSource ReadPlainList(const std::vector<SourceLine> &lines)
{
    SourceReader reader;
    for (const SourceLine &line : lines) {
        if (FitsEither(CsvFields(line.text, ','))) {
            reader.problem(line.number, "\"" + line.text +
                                            "\" reads as a row of a CSV table, but the list is "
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
            reader.problem(line.number, "the weight \"" + std::string(weightText) +
                                            "\" after ^ is not a whole number from 1 to 1000000");
        else
            reader.entry(line, TrimBlanks(std::string_view(line.text).substr(0, caret)),
                         static_cast<double>(*weight));
    }
    return reader.finish(lines.back().number);
}

} // namespace

ImportSource ReadImportSource(std::string_view source)
{
    const std::vector<SourceLine> lines = NonBlankLines(source);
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

} // namespace street::check
