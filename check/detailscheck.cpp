#include "detailscheck.h"

#include "detailreach.h"
#include "missingsection.h"
#include "rolldistribution.h"
#include "street/datafilereader.h"
#include "street/describe.h"
#include "street/detailforms.h"
#include "street/details.h"
#include "street/dice.h"
#include "street/failure.h"
#include "street/sections.h"
#include "tablecheck.h"
#include "tablereach.h"

#include <algorithm>
#include <map>
#include <set>

namespace street::check {

namespace {

// One form of a row of a section that details draw from.
struct RowForm {
    const SectionRead &section;
    std::size_t row;
    const DetailForm &form;

    int line() const { return section.rows[row].last; }
    std::string where() const
    {
        return QuoteForReport(section.table[row].Text[0].substr(form.offset, form.length)) +
               " in row " + std::to_string(row + 1) + " of " + section.header;
    }
};

// Calls `visit` for every form of every row of section `header` that a detail draws.
template <typename Visit>
void ForEachForm(const DetailSections &reached, const std::string &header, Visit visit)
{
    const SectionRead &section = *reached.find(header);
    const RowForms &rows = reached.formsOf(header);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (const DetailForm &form : rows[row])
            visit(RowForm{section, row, form});
    }
}

std::string DetailName(const DetailLine &line)
{
    return "the detail " + QuoteForReport(line.label) + " (line " + std::to_string(line.line) + ")";
}

// The lines as a draw reads them; nothing after a failure, which is noted where the reading
// stopped.
std::optional<std::vector<DetailLine>> ReadLines(CheckContext &context)
{
    const DetailLinesRead &read = context.text.detailLines();
    if (read.failure) {
        context.error(read.stopLine, read.failure->description());
        return std::nullopt;
    }
    return read.lines;
}

// "Label,Type;Type,[Header]": a line a detail could be read from.
bool LooksLikeDetailLine(std::string_view line)
{
    const std::size_t first = line.find(',');
    const std::size_t last = line.rfind(',');
    if (first == std::string_view::npos || first == last || line.starts_with('['))
        return false;
    std::string_view header = line.substr(last + 1);
    while (!header.empty() && header.back() == ' ')
        header.remove_suffix(1);
    while (!header.empty() && header.front() == ' ')
        header.remove_prefix(1);
    return header.size() > 2 && header.front() == '[' && header.back() == ']';
}

// A count one short leaves the last line unread, and no building gets its detail.
void CheckLineAfterDetails(CheckContext &context, const DetailLinesRead &read)
{
    const std::vector<std::string_view> &text = context.text.lines();
    const auto after = static_cast<std::size_t>(read.stopLine); // 0-based: the line after
    if (read.body.countLine == 0 || after >= text.size() || !LooksLikeDetailLine(text[after]))
        return;
    const std::size_t counted = read.lines.size();
    context.warning(read.stopLine + 1,
                    "this line reads like a detail line, but the count line of \"[Details]\" "
                    "(line " +
                        std::to_string(read.body.countLine) + ") calls for " +
                        std::to_string(counted) +
                        ", so it is never read and no building gets its detail: make the count " +
                        std::to_string(counted + 1));
}

// A row whose plain text alone passes the limit is cut short at every draw.
void CheckLongRows(CheckContext &context, const DetailSections &reached)
{
    for (const std::string &header : reached.order) {
        const SectionRead &section = *reached.find(header);
        for (std::size_t row = 0; row < section.rows.size(); ++row) {
            const std::string &text = section.table[row].Text[0];
            if (text.size() <= kMostDetailCharacters) // a character takes a byte at least
                continue;
            const std::size_t characters = PlainDetailCharacters(text);
            if (characters > kMostDetailCharacters)
                context.warning(section.rows[row].first,
                                "row " + std::to_string(row + 1) + " of " + header + " holds " +
                                    std::to_string(characters) + " characters, more than the " +
                                    std::to_string(kMostDetailCharacters) +
                                    " a detail may reach: every draw of it is cut short with \"" +
                                    std::string(kDetailCut) +
                                    "\" and reported as a detail overflow; shorten it or split "
                                    "it into rows");
        }
    }
}

void CheckLabels(CheckContext &context, const std::vector<DetailLine> &lines)
{
    std::map<std::string, int, std::less<>> first;
    for (const DetailLine &line : lines) {
        const auto [known, added] = first.emplace(line.label, line.line);
        if (!added)
            context.warning(line.line, "a second detail labelled " + QuoteForReport(line.label) +
                                           " (the first is on line " +
                                           std::to_string(known->second) +
                                           "): both are drawn from the same stream, and a redraw "
                                           "renews only the first");
    }
}

// The building types that "[Function]" can give; nothing when it cannot be read, as its own
// check says then.
std::optional<std::vector<std::string>> FunctionTypes(const CheckContext &context)
{
    const SectionRead *function = context.text.find(kFunctionHeader);
    if (!function || function->failure)
        return std::nullopt;
    std::vector<std::string> types;
    for (std::size_t row = 0; row < DrawnRowCount(*function); ++row) {
        for (int column = 0; column < 3; ++column)
            types.push_back(function->table[row].Text[static_cast<std::size_t>(column)]);
    }
    return types;
}

void CheckTypes(CheckContext &context, const std::vector<DetailLine> &lines)
{
    const std::optional<std::vector<std::string>> yielded = FunctionTypes(context);
    const auto yields = [&](const std::string &type) {
        return type == "*" || std::any_of(yielded->begin(), yielded->end(), [&](const auto &text) {
                   return DetailTypeMatches(type, text);
               });
    };
    for (const DetailLine &line : lines) {
        if (line.types.empty())
            context.warning(line.line, DetailName(line) + " names no type, so no building gets it");
        for (const std::string &type : line.types) {
            if (yielded && !yields(type))
                context.warning(line.line, "no text of \"[Function]\" yields the type " +
                                               QuoteForReport(type) + " of " + DetailName(line) +
                                               ", so no such building gets it");
        }
    }
}

void CheckHeaders(CheckContext &context, const DetailSections &reached,
                  const std::vector<DetailLine> &lines)
{
    for (const DetailLine &line : lines) {
        if (reached.find(line.header) != nullptr)
            continue;
        const std::optional<std::string> similar = SuggestSimilarHeader(context, line.header);
        context.error(
            line.line,
            similar ? DetailName(line) + " draws from " + line.header + ", which is never found; " +
                          *similar + " Its draw reports an error and gives an empty text"
                    : "no " + QuoteForReport(line.header) + " section for " + DetailName(line) +
                          ": its draw reports an error and gives an empty text");
    }
}

void NoteFormNamingNoSection(CheckContext &context, const RowForm &at)
{
    const std::string header(at.form.name);
    const std::optional<std::string> similar = SuggestSimilarHeader(context, header);
    context.error(at.line(), at.where() +
                                 (similar ? " names " + header + ", which is never found; " +
                                                *similar + " Its draw"
                                          : " names no section: its draw") +
                                 " reports an error and gives an empty text");
}

// Checks a section as any table is checked. A section that generation reads too is checked by
// its own rules already, and its findings are not listed twice.
void CheckAsTable(CheckContext &context, const std::string &header)
{
    const auto before = static_cast<std::ptrdiff_t>(context.findings.size());
    CheckTable(context, header);
    // Each new finding is kept unless one before it says the same.
    auto kept = context.findings.begin() + before;
    for (auto finding = kept; finding != context.findings.end(); ++finding) {
        if (std::find(context.findings.begin(), kept, *finding) != kept)
            continue;
        if (kept != finding)
            *kept = std::move(*finding);
        ++kept;
    }
    context.findings.erase(kept, context.findings.end());
}

void CheckDice(CheckContext &context, const RowForm &at)
{
    try {
        const RollDistribution rolls(ParseDiceExpression(at.form.name));
        if (rolls.overflowChance() > 0.0)
            context.error(at.line(), "the dice expression " + at.where() + " overflows on " +
                                         FormatPercent(rolls.overflowChance()) +
                                         " of draws (a total outside -32768 to 32767)");
    } catch (const Failure &failure) {
        context.error(at.line(),
                      "the dice expression " + at.where() + " fails: " + failure.description());
    }
}

// "{1D6}" is read as a label, as dice are written with a lower-case "d".
std::string CapitalDiceFormMend(std::string_view name)
{
    if (name.find_first_not_of("0123456789D+-. ") != std::string_view::npos ||
        name.find_first_of("0123456789") == std::string_view::npos)
        return "";
    return CapitalDiceMend(name);
}

// What each form stands for, whichever detail draws it.
void CheckForms(CheckContext &context, const DetailSections &reached,
                const std::vector<DetailLine> &lines)
{
    const auto isLabel = [&](std::string_view name) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const DetailLine &line) { return line.label == name; });
    };
    for (const std::string &header : reached.order) {
        ForEachForm(reached, header, [&](const RowForm &at) {
            switch (at.form.kind) {
            case DetailFormKind::Table:
                if (reached.find(std::string(at.form.name)) == nullptr)
                    NoteFormNamingNoSection(context, at);
                break;
            case DetailFormKind::Dice:
                CheckDice(context, at);
                break;
            case DetailFormKind::Label:
                if (!isLabel(at.form.name))
                    context.warning(at.line(), at.where() +
                                                   " is no table, dice or detail label, so it is "
                                                   "kept as it stands" +
                                                   CapitalDiceFormMend(at.form.name));
                break;
            case DetailFormKind::Stray:
                context.warning(at.line(), "the brace " + at.where() +
                                               " opens or closes no form and is kept as it stands "
                                               "(\"{{\" or \"}}\" stands for one brace)");
                break;
            case DetailFormKind::Brace:
                break;
            }
        });
    }
}

// The sections a draw from `header` can reach, itself included.
std::set<std::string> ReachFrom(const DetailSections &reached, const std::string &header)
{
    std::set<std::string> seen;
    std::vector<std::string> waiting{header};
    while (!waiting.empty()) {
        const std::string next = std::move(waiting.back());
        waiting.pop_back();
        if (reached.find(next) == nullptr || !seen.insert(next).second)
            continue;
        for (std::string &drawn : reached.drawnFrom(next))
            waiting.push_back(std::move(drawn));
    }
    return seen;
}

// A "{Label}" reads only the details of lines before the one being drawn; a section reached from
// several details is checked for each.
void CheckLabelOrder(CheckContext &context, const DetailSections &reached,
                     const std::vector<DetailLine> &lines)
{
    for (const DetailLine &drawn : lines) {
        for (const std::string &header : ReachFrom(reached, drawn.header)) {
            ForEachForm(reached, header, [&](const RowForm &at) {
                if (at.form.kind != DetailFormKind::Label)
                    return;
                const auto read = std::find_if(lines.begin(), lines.end(), [&](const auto &line) {
                    return line.label == at.form.name;
                });
                if (read == lines.end() || read->line < drawn.line)
                    return;
                context.warning(at.line(), at.where() + " reads " + DetailName(*read) +
                                               ", which is not drawn before " + DetailName(drawn) +
                                               " that draws this row, so it is kept as it stands");
            });
        }
    }
}

// A draw that goes round a cycle stops at the depth limit. Each cycle is noted once, on the row
// that closes it.
class CycleSearch {
public:
    CycleSearch(CheckContext &context, const DetailSections &reached)
        : m_context(context), m_reached(reached)
    {
    }

    void from(const std::string &header)
    {
        if (m_reached.find(header) == nullptr || m_done.contains(header))
            return;
        m_path.push_back(header);
        ForEachForm(m_reached, header, [&](const RowForm &at) {
            if (at.form.kind != DetailFormKind::Table)
                return;
            const auto open = std::find(m_path.begin(), m_path.end(), at.form.name);
            if (open == m_path.end())
                from(std::string(at.form.name));
            else
                note(at, open);
        });
        m_path.pop_back();
        m_done.insert(header);
    }

private:
    void note(const RowForm &at, std::vector<std::string>::const_iterator open)
    {
        std::string cycle;
        for (auto header = open; header != m_path.end(); ++header)
            cycle += *header + " to ";
        cycle += *open;
        if (!m_noted.insert(cycle).second)
            return;
        m_context.warning(at.line(), at.where() + " closes a cycle of table draws (" + cycle +
                                         "): a draw that goes round it stops " +
                                         std::to_string(kMostDetailDepth) +
                                         " tables deep, its text cut short with \"" +
                                         std::string(kDetailCut) + "\"");
    }

    CheckContext &m_context;
    const DetailSections &m_reached;
    std::vector<std::string> m_path; // the sections being searched, outermost first
    std::set<std::string, std::less<>> m_done;
    std::set<std::string> m_noted; // the cycles noted, as "[A] to [B] to [A]"
};

} // namespace

DetailReads CheckDetails(CheckContext &context)
{
    if (context.index.find(kDetailsHeader) == 0)
        return {};
    DetailReads reads{std::string(kDetailsHeader)};
    const std::optional<std::vector<DetailLine>> lines = ReadLines(context);
    if (!lines)
        return reads;
    CheckLineAfterDetails(context, context.text.detailLines());
    CheckLabels(context, *lines);
    CheckTypes(context, *lines);
    const DetailSections reached = ReadDetailSections(context.text, *lines);
    CheckHeaders(context, reached, *lines);
    for (const std::string &header : reached.order)
        CheckAsTable(context, header);
    CheckLongRows(context, reached);
    CheckForms(context, reached, *lines);
    CheckLabelOrder(context, reached, *lines);
    CycleSearch cycles(context, reached);
    for (const DetailLine &line : *lines)
        cycles.from(line.header);
    reads.insert(reached.order.begin(), reached.order.end());
    return reads;
}

} // namespace street::check
