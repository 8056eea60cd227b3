#include "details.h"

#include "detailforms.h"
#include "detailseed.h"
#include "detailtables.h"
#include "dice.h"
#include "failure.h"
#include "random.h"
#include "reports.h"

#include <algorithm>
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
    bool cut = false; // a limit was reached
};

// The text of one detail: a draw from its table with every form of the drawn texts expanded, left
// to right, into one text that stops at the first limit reached.
class Expansion {
public:
    Expansion(DetailTables &tables, std::span<const BuildingDetail> earlier,
              RandomGenerator &random, ErrorReporter &reports)
        : m_tables(tables), m_earlier(earlier), m_random(random), m_reports(reports)
    {
    }

    DetailText detail(const std::string &header)
    {
        draw(header, 1);
        if (m_cut) {
            m_text.resize(BytesOfCharacters(m_text, kMostDetailCharacters - 1));
            m_text += kDetailCut;
        }
        return {std::move(m_text), m_cut};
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
        expand(m_tables.draw(header, m_random, m_reports), depth);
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
    std::string m_text;
    std::size_t m_characters = 0;
    int m_draws = 0;
    bool m_cut = false;
};

DetailText DrawDetailText(DetailTables &tables, const DetailLine &line,
                          std::span<const BuildingDetail> earlier, std::uint32_t streetNumber,
                          int buildingNumber, ErrorReporter &reports)
{
    RandomGenerator random =
        RandomGenerator::DetailStream(DetailStreamSeed(streetNumber, buildingNumber, line.label));
    return Expansion(tables, earlier, random, reports).detail(line.header);
}

} // namespace

std::string DetailCutDescription(int buildingNumber)
{
    return "detail overflow in building " + std::to_string(buildingNumber) + " (a limit of " +
           std::to_string(kMostDetailDepth) + " nested draws, " + std::to_string(kMostDetailDraws) +
           " draws or " + std::to_string(kMostDetailCharacters) +
           " characters; the detail ends with \"" + std::string(kDetailCut) + "\")";
}

DetailDraw DrawDetails(DetailTables &tables, std::string_view buildingType,
                       std::uint32_t streetNumber, int buildingNumber, ErrorReporter &reports)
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
        DetailText text =
            DrawDetailText(tables, line, drawn.details, streetNumber, buildingNumber, reports);
        drawn.details.push_back({line.label, std::move(text.text)});
        drawn.limitReached = drawn.limitReached || text.cut;
    }
    return drawn;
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
                        std::uint32_t streetNumber, int buildingNumber, ErrorReporter &reports)
{
    tables.showReadFailure(reports);
    DetailDraw drawn{details, false};
    const auto detail = std::find_if(drawn.details.begin(), drawn.details.end(),
                                     [&](const BuildingDetail &d) { return d.label == label; });
    const auto line =
        std::find_if(tables.lines().begin(), tables.lines().end(), [&](const DetailLine &l) {
            return l.label == label && DetailAppliesTo(l, buildingType);
        });
    if (detail == drawn.details.end() || line == tables.lines().end())
        return drawn;
    DetailText text = DrawDetailText(tables, *line, {drawn.details.begin(), detail}, streetNumber,
                                     buildingNumber, reports);
    detail->text = std::move(text.text);
    drawn.limitReached = text.cut;
    return drawn;
}

} // namespace street
