#include "details.h"

#include "detailforms.h"
#include "detailseed.h"
#include "detailtables.h"
#include "dice.h"
#include "drawnrows.h"
#include "failure.h"
#include "random.h"
#include "reports.h"

#include <algorithm>
#include <functional>
#include <span>

namespace street {

namespace {

// Characters are Unicode characters: the bytes that start a UTF-8 sequence are counted, so a cut
// never splits a character's bytes.
bool StartsCharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0u) != 0x80u;
}

std::size_t CharacterCount(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), StartsCharacter));
}

// The bytes of the first `characters` characters of `text`.
std::size_t BytesOfCharacters(std::string_view text, std::size_t characters)
{
    std::size_t bytes = 0;
    for (std::size_t seen = 0; bytes < text.size(); ++bytes) {
        if (StartsCharacter(text[bytes]) && seen++ == characters)
            break;
    }
    return bytes;
}

struct DetailText {
    std::string text;
    bool cut = false;               // a limit was reached
    std::optional<std::size_t> row; // of the detail's own table, when its draw found one
};

// The text of one detail: a draw from its table with every form of the drawn texts expanded, left
// to right, into one text that stops at the first limit reached.
class Expansion {
public:
    // The detail's own table rolls again while it lands on a row `passOver` names; the tables
    // drawn inside its text roll once.
    Expansion(DetailTables &tables, std::span<const BuildingDetail> earlier,
              RandomGenerator &random, ErrorReporter &reports,
              std::function<bool(std::size_t row)> passOver = {})
        : m_tables(tables), m_earlier(earlier), m_random(random), m_reports(reports),
          m_passOver(std::move(passOver))
    {
    }

    DetailText detail(const std::string &header)
    {
        draw(header, 1);
        if (m_cut) {
            m_text.resize(BytesOfCharacters(m_text, kMostDetailCharacters - 1));
            m_text += kDetailCut;
        }
        return {std::move(m_text), m_cut, m_row};
    }

private:
    // Counts one more draw; past the limit the text is cut instead.
    bool takeDraw()
    {
        if (m_draws == kMostDetailDraws)
            m_cut = true;
        else
            ++m_draws;
        return !m_cut;
    }

    void draw(const std::string &header, int depth)
    {
        if (depth > kMostDetailDepth)
            m_cut = true;
        if (!takeDraw())
            return;
        if (depth > 1)
            return expand(m_tables.draw(header, m_random, m_reports), depth);
        SectionDraw drawn = m_tables.drawRow(header, m_random, m_reports, m_passOver);
        m_row = drawn.row;
        expand(drawn.text, depth);
    }

    void expand(std::string_view text, int depth)
    {
        std::size_t at = 0;
        while (!m_cut) {
            const std::optional<DetailForm> form = NextDetailForm(text, at);
            append(text.substr(at, form ? form->offset - at : std::string_view::npos));
            if (!form)
                return;
            switch (form->kind) {
            case DetailFormKind::Table:
                draw(std::string(form->name), depth + 1);
                break;
            case DetailFormKind::Dice:
                roll(form->name);
                break;
            case DetailFormKind::Label:
                append(earlierText(form->name).value_or(text.substr(form->offset, form->length)));
                break;
            case DetailFormKind::Brace:
            case DetailFormKind::Stray:
                append(form->name);
                break;
            }
            at = form->offset + form->length;
        }
    }

    void roll(std::string_view expression)
    {
        if (!takeDraw())
            return;
        try {
            append(std::to_string(RollDice(expression, m_random)));
        } catch (const Failure &failure) {
            m_tables.show(ErrorReport(failure.description()), m_reports);
        }
    }

    // The latest detail of `label` drawn before this one.
    std::optional<std::string_view> earlierText(std::string_view label) const
    {
        const auto found = std::find_if(m_earlier.rbegin(), m_earlier.rend(),
                                        [&](const BuildingDetail &d) { return d.label == label; });
        if (found == m_earlier.rend())
            return std::nullopt;
        return found->text;
    }

    void append(std::string_view piece)
    {
        if (m_cut)
            return;
        const std::size_t characters = CharacterCount(piece);
        if (m_characters + characters <= kMostDetailCharacters) {
            m_text += piece;
            m_characters += characters;
            return;
        }
        m_text += piece.substr(0, BytesOfCharacters(piece, kMostDetailCharacters - m_characters));
        m_characters = kMostDetailCharacters;
        m_cut = true;
    }

    DetailTables &m_tables;
    std::span<const BuildingDetail> m_earlier;
    RandomGenerator &m_random;
    ErrorReporter &m_reports;
    std::function<bool(std::size_t row)> m_passOver;
    std::optional<std::size_t> m_row;
    std::string m_text;
    std::size_t m_characters = 0;
    int m_draws = 0;
    bool m_cut = false;
};

// The detail of `line` drawn from its stream, passing over the rows `drawnRows` says the other
// buildings hold, and noting there the row it draws.
DetailText DrawDetailText(DetailTables &tables, const DetailLine &line,
                          std::span<const BuildingDetail> earlier, std::uint32_t streetNumber,
                          int buildingNumber, ErrorReporter &reports, DrawnRows *drawnRows)
{
    RandomGenerator random =
        RandomGenerator::DetailStream(DetailStreamSeed(streetNumber, buildingNumber, line.label));
    std::function<bool(std::size_t row)> passOver;
    if (drawnRows != nullptr && drawnRows->holds(line.label, line.header))
        passOver = drawnRows->passOver(line.label, line.header, tables.reachableRows(line.header));
    DetailText text = Expansion(tables, earlier, random, reports, passOver).detail(line.header);
    if (drawnRows != nullptr && text.row)
        drawnRows->add(line.label, line.header, *text.row);
    return text;
}

// The first line of `label` that applies to a building of `buildingType`.
std::vector<DetailLine>::const_iterator
LineOf(const DetailTables &tables, std::string_view buildingType, std::string_view label)
{
    return std::find_if(tables.lines().begin(), tables.lines().end(), [&](const DetailLine &l) {
        return l.label == label && DetailAppliesTo(l, buildingType);
    });
}

// Whether detail `named` of `details` names the earlier detail `at` in its text: its line's
// table can put that label's text in it, and the text holds it.
bool NamesDetail(DetailTables &tables, std::string_view buildingType, const DetailList &details,
                 std::size_t at, std::size_t named)
{
    const BuildingDetail &name = details[at];
    const auto line = LineOf(tables, buildingType, details[named].label);
    return !name.text.empty() && details[named].text.find(name.text) != std::string::npos &&
           line != tables.lines().end() && tables.tableNamesLabel(line->header, name.label);
}

// The details of the lines that apply to a building of `buildingType`, in their order, up to and
// with `last` (every line when none).
DetailDraw DrawDetailsUpTo(DetailTables &tables, std::string_view buildingType,
                           std::uint32_t streetNumber, int buildingNumber, ErrorReporter &reports,
                           DrawnRows *drawnRows, const DetailLine *last)
{
    tables.showReadFailure(reports);
    DetailDraw drawn;
    // Room for all at once: grown one detail at a time, the lists of a street left behind as
    // much memory again as they hold.
    drawn.details.reserve(static_cast<std::size_t>(
        std::count_if(tables.lines().begin(), tables.lines().end(), [&](const DetailLine &line) {
            return DetailAppliesTo(line, buildingType);
        })));
    for (const DetailLine &line : tables.lines()) {
        if (!DetailAppliesTo(line, buildingType))
            continue;
        DetailText text = DrawDetailText(tables, line, drawn.details, streetNumber, buildingNumber,
                                         reports, drawnRows);
        drawn.details.push_back({line.label, std::move(text.text)});
        drawn.limitReached = drawn.limitReached || text.cut;
        if (&line == last)
            break;
    }
    return drawn;
}

} // namespace

std::size_t PlainDetailCharacters(std::string_view text)
{
    std::size_t characters = 0;
    std::size_t from = 0;
    while (const std::optional<DetailForm> form = NextDetailForm(text, from)) {
        characters += CharacterCount(text.substr(from, form->offset - from));
        from = form->offset + form->length;
    }
    return characters + CharacterCount(text.substr(std::min(from, text.size())));
}

std::string DetailCutDescription(int buildingNumber)
{
    return "detail overflow in building " + std::to_string(buildingNumber) + " (a limit of " +
           std::to_string(kMostDetailDepth) + " nested draws, " + std::to_string(kMostDetailDraws) +
           " draws or " + std::to_string(kMostDetailCharacters) +
           " characters; the detail ends with \"" + std::string(kDetailCut) + "\")";
}

DetailDraw DrawDetails(DetailTables &tables, std::string_view buildingType,
                       std::uint32_t streetNumber, int buildingNumber, ErrorReporter &reports,
                       DrawnRows *drawnRows)
{
    return DrawDetailsUpTo(tables, buildingType, streetNumber, buildingNumber, reports, drawnRows,
                           nullptr);
}

std::string DrawDetailOfLine(DetailTables &tables, const DetailLine &line,
                             std::uint32_t streetNumber, ErrorReporter &reports)
{
    // A building of the line's first named type; a line for every building takes one of a type
    // no other line names, so only the lines for every building come before it.
    const auto named = std::find_if(line.types.begin(), line.types.end(),
                                    [](const std::string &type) { return type != "*"; });
    const std::string buildingType = named == line.types.end() ? std::string() : *named;
    DetailDraw drawn =
        DrawDetailsUpTo(tables, buildingType, streetNumber, 1, reports, nullptr, &line);
    return drawn.details.empty() ? std::string() : std::move(drawn.details.back().text);
}

std::string DrawDetailFromTable(DetailTables &tables, const std::string &header,
                                RandomGenerator &random, ErrorReporter &reports)
{
    return Expansion(tables, {}, random, reports).detail(header).text;
}

std::vector<std::string> RedrawableLabels(const DetailTables &tables, std::string_view buildingType,
                                          const DetailList &details)
{
    std::vector<std::string> labels;
    for (const BuildingDetail &detail : details) {
        const bool drawable =
            std::any_of(tables.lines().begin(), tables.lines().end(), [&](const DetailLine &l) {
                return l.label == detail.label && DetailAppliesTo(l, buildingType);
            });
        if (!detail.label.empty() && drawable &&
            std::find(labels.begin(), labels.end(), detail.label) == labels.end())
            labels.push_back(detail.label);
    }
    return labels;
}

DetailDraw RedrawDetail(DetailTables &tables, std::string_view buildingType,
                        const DetailList &details, std::string_view label,
                        std::uint32_t streetNumber, int buildingNumber, ErrorReporter &reports,
                        DrawnRows *drawnRows)
{
    tables.showReadFailure(reports);
    DetailDraw drawn{details, false};
    const auto detail = std::find_if(drawn.details.begin(), drawn.details.end(),
                                     [&](const BuildingDetail &d) { return d.label == label; });
    if (detail == drawn.details.end() ||
        LineOf(tables, buildingType, label) == tables.lines().end())
        return drawn;
    const auto at = static_cast<std::size_t>(detail - drawn.details.begin());
    // The details that name this one are drawn again after it, so that they name the new text.
    std::vector<std::size_t> redrawn{at};
    for (std::size_t later = at + 1; later < details.size(); ++later) {
        if (NamesDetail(tables, buildingType, details, at, later))
            redrawn.push_back(later);
    }
    for (const std::size_t index : redrawn) {
        const auto line = LineOf(tables, buildingType, details[index].label);
        if (line == tables.lines().end())
            continue;
        DetailText text = DrawDetailText(tables, *line, std::span(drawn.details).first(index),
                                         streetNumber, buildingNumber, reports, drawnRows);
        drawn.details[index].text = std::move(text.text);
        drawn.limitReached = drawn.limitReached || text.cut;
    }
    return drawn;
}

} // namespace street
