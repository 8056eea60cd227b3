#include "tablecheck.h"

#include "street/describe.h"
#include "street/dice.h"
#include "street/failure.h"
#include "street/numbers.h"
#include "street/rowitem.h"
#include "street/sections.h"

#include <cmath>

namespace street::check {

namespace {

// Rows that a draw reads for a count it has accepted: RoundToInt16(C - 1) + 1.
int RowsCalledFor(double count)
{
    return std::max(0, static_cast<int>(RoundToInt16(count - 1)) + 1);
}

std::string RowName(const SectionRead &section, std::size_t index)
{
    return "row " + std::to_string(index + 1) + " (" +
           QuoteForReport(section.table[index].Text[0]) + ")";
}

// Rows read out of a later section: a header-like line among the lines the rows took.
bool CheckRowsStayInSection(CheckContext &context, const SectionRead &section)
{
    if (section.countLine == 0)
        return true;
    const HeaderLine *next = context.index.firstBetween(section.countLine, section.stopLine);
    if (next == nullptr)
        return true;
    std::size_t before = 0;
    while (before < section.rows.size() && section.rows[before].last < next->line)
        ++before;
    context.error(section.countLine, "the count line of " + section.header + " calls for " +
                                         std::to_string(RowsCalledFor(section.count)) +
                                         " rows, but " + QuoteForReport(next->text) + " on line " +
                                         std::to_string(next->line) + " follows after " +
                                         std::to_string(before) +
                                         ": the rows after them are read out of that section");
    return false;
}

// A text that opens a quote and never closes it runs to the end of its line, commas included.
void CheckUnclosedQuotes(CheckContext &context, const SectionRead &section)
{
    if (section.countLine == 0)
        return;
    const int last = std::min<int>(section.stopLine, static_cast<int>(context.text.lines().size()));
    for (int line = section.countLine + 1; line <= last; ++line) {
        if (const std::optional<std::size_t> quote =
                UnclosedQuoteAt(context.text.lines()[static_cast<std::size_t>(line - 1)]))
            context.warning(line, "the quote at character " + std::to_string(*quote + 1) +
                                      " of this line is never closed: its text runs to the end "
                                      "of the line");
    }
}

void CheckRowLayout(CheckContext &context, const SectionRead &section)
{
    for (std::size_t index = 0; index < section.rows.size(); ++index) {
        const TableRowLines &row = section.rows[index];
        if (row.first != row.last) {
            context.warning(row.first, "row " + std::to_string(index + 1) + " of " +
                                           section.header + " runs over lines " +
                                           std::to_string(row.first) + " to " +
                                           std::to_string(row.last) +
                                           ": a row that lacks an item takes it from the next "
                                           "line, and every later row shifts");
            return;
        }
        if (index > 0 && row.first == section.rows[index - 1].last) {
            context.warning(row.first, "row " + std::to_string(index + 1) + " of " +
                                           section.header + " starts on the line of row " +
                                           std::to_string(index) +
                                           ": a row with an item too many gives it to the next "
                                           "row, and every later row shifts");
            return;
        }
    }
}

// Rows that run short of the count stop on a line that is no row, or at the end of the file: the
// count is the line to mend then, not the one the reading stopped on.
void NoteReadFailure(CheckContext &context, const SectionRead &section)
{
    const int called = RowsCalledFor(section.count);
    const std::size_t lineIndex = static_cast<std::size_t>(section.stopLine - 1);
    const bool stopsOnARow = section.failure->kind() != FailureKind::EndOfFile &&
                             lineIndex < context.text.lines().size() &&
                             LooksLikeRow(context.text.lines()[lineIndex]);
    if (section.countLine == 0 || section.rows.size() >= static_cast<std::size_t>(called) ||
        stopsOnARow) {
        context.error(section.stopLine, section.failure->description());
        return;
    }
    context.error(section.countLine, "the count on line " + std::to_string(section.countLine) +
                                         " says " + std::to_string(called) + " rows; " +
                                         section.failure->description() + ": make the count " +
                                         std::to_string(section.rows.size()) +
                                         ", or add the rows it leaves out");
}

// A row whose Low lies above the High of the row before takes the rolls between as well, as the
// lookup takes the first row whose High reaches the roll.
void CheckGaps(CheckContext &context, const CheckedTable &table)
{
    const SectionRead &section = table.section;
    const RollDistribution &rolls = *table.rolls;
    int reached = section.rows.empty() ? 0 : section.table[0].High; // by the rows before
    for (std::size_t index = 1; index < section.rows.size(); ++index) {
        const TableRow &row = section.table[index];
        const int before = reached;
        reached = std::max<int>(reached, row.High);
        const int first = std::max(before + 1, rolls.lowest());
        const int last = std::min<int>(row.Low - 1, std::min<int>(row.High, rolls.highest()));
        if (first > last)
            continue;
        const RollRuns gap{{first, last}};
        context.warning(section.rows[index].first,
                        RowName(section, index) + " of " + section.header + " starts at " +
                            std::to_string(row.Low) + ", but the rows before it reach only to " +
                            std::to_string(before) + ": the roll" + (first == last ? " " : "s ") +
                            FormatRolls(gap) + (first == last ? " falls" : " fall") +
                            " to this row too, which takes " +
                            FormatPercent(table.reach.rowChances[index]) +
                            " of draws; make its Low " + std::to_string(before + 1) +
                            ", or give the rolls a row of their own");
    }
}

// "1D6" reads as a number, not as dice: the table always rolls one roll.
void CheckCapitalDice(CheckContext &context, const SectionRead &section)
{
    const std::string mend = CapitalDiceMend(section.dice);
    if (!mend.empty())
        context.warning(section.diceLine, "the capital \"D\" of the dice expression " +
                                              QuoteForReport(section.dice) +
                                              " is no dice letter, so no die is rolled" + mend);
}

// For a section read whole: a count with a fraction, and a row left after the counted ones.
void CheckCountLine(CheckContext &context, const SectionRead &section)
{
    if (section.count != std::round(section.count))
        context.warning(section.countLine, "the row count " + FormatNumber(section.count) +
                                               " is not a whole number: " +
                                               std::to_string(RowsCalledFor(section.count)) +
                                               " rows are read");
    if (section.nextLine && LooksLikeRow(*section.nextLine))
        context.warning(section.stopLine + 1,
                        "this line reads like a row of " + section.header +
                            ", but its count line (line " + std::to_string(section.countLine) +
                            ") calls for " + std::to_string(section.rows.size()) +
                            " rows, so it is never read");
}

void CheckCoverage(CheckContext &context, const CheckedTable &table)
{
    const SectionRead &section = table.section;
    const RollDistribution &rolls = *table.rolls;
    const std::string dice = QuoteForReport(section.dice);
    if (rolls.overflowChance() > 0.0)
        context.error(section.diceLine, "the dice expression " + dice + " overflows on " +
                                            FormatPercent(rolls.overflowChance()) +
                                            " of draws (a total outside -32768 to 32767)");
    if (rolls.lowest() == rolls.highest())
        context.warning(section.diceLine, "the dice expression " + dice + " always rolls " +
                                              std::to_string(rolls.lowest()));
    if (!table.reach.noRowRolls.empty())
        context.error(
            section.diceLine,
            "no row of " + section.header + " reaches the roll" +
                (table.reach.noRowRolls.size() == 1 &&
                         table.reach.noRowRolls[0].first == table.reach.noRowRolls[0].second
                     ? " "
                     : "s ") +
                FormatRolls(table.reach.noRowRolls) + " of " + dice + " (" +
                FormatPercent(table.reach.noRowChance) + " of draws): the lookup reports an error");
    if (!table.reach.blankRowRolls.empty())
        context.warning(section.diceLine, "the rolls " + FormatRolls(table.reach.blankRowRolls) +
                                              " of " + dice +
                                              " reach no row of the file and give an empty text "
                                              "(the blank row after the rows)");
}

void CheckRowsDrawn(CheckContext &context, const CheckedTable &table)
{
    const SectionRead &section = table.section;
    int reached = -32769; // the most that the rows before reach
    for (std::size_t index = 0; index < section.rows.size(); ++index) {
        const int high = section.table[index].High;
        if (!table.canDraw(index)) {
            const std::string why =
                high <= reached
                    ? "the rows before it take every roll up to its High " + std::to_string(high)
                    : QuoteForReport(section.dice) + " never rolls from " +
                          std::to_string(reached + 1) + " to " + std::to_string(high);
            context.warning(section.rows[index].first, RowName(section, index) + " of " +
                                                           section.header +
                                                           " is never drawn: " + why);
        }
        reached = std::max(reached, high);
    }
}

} // namespace

bool LooksLikeRow(std::string_view line)
{
    const std::size_t first = line.find(',');
    if (first == std::string_view::npos)
        return false;
    const std::size_t second = line.find(',', first + 1);
    return second != std::string_view::npos && HoldsNumber(line.substr(0, first)) &&
           HoldsNumber(line.substr(first + 1, second - first - 1));
}

std::optional<CheckedTable> CheckTable(CheckContext &context, const std::string &header)
{
    const SectionRead *section = context.text.find(header);
    if (section == nullptr)
        return std::nullopt;
    CheckedTable table{*section, std::nullopt, {}};
    const SectionRead &read = table.section;

    const bool inSection = CheckRowsStayInSection(context, read);
    CheckRowLayout(context, read);
    CheckUnclosedQuotes(context, read);
    if (read.failure) {
        if (inSection)
            NoteReadFailure(context, read);
        return table;
    }
    if (inSection)
        CheckCountLine(context, read);

    try {
        table.rolls.emplace(ParseDiceExpression(read.dice));
    } catch (const Failure &failure) {
        context.error(read.diceLine,
                      "the dice expression of " + header + " fails: " + failure.description());
        return table;
    }
    table.reach = ReachOf(read.table, read.rows.size(), *table.rolls);
    CheckCapitalDice(context, read);
    CheckCoverage(context, table);
    CheckGaps(context, table);
    CheckRowsDrawn(context, table);
    return table;
}

} // namespace street::check
