#include "detailrowfit.h"

#include "detailforms.h"

#include <string>
#include <vector>

namespace street {

namespace {

// The plain pieces of a row text, split where a form that draws stands: a text fits when it holds
// them in order, the first at its start and the last at its end.
struct RowPieces {
    std::vector<std::string> pieces{std::string()};
    std::size_t plainBytes = 0;
};

RowPieces PiecesOf(std::string_view pattern)
{
    RowPieces split;
    std::size_t at = 0;
    for (const DetailForm &form : DetailForms(pattern)) {
        split.pieces.back() += pattern.substr(at, form.offset - at);
        if (form.kind == DetailFormKind::Brace || form.kind == DetailFormKind::Stray)
            split.pieces.back() += form.name;
        else
            split.pieces.emplace_back();
        at = form.offset + form.length;
    }
    split.pieces.back() += pattern.substr(at);
    for (const std::string &piece : split.pieces)
        split.plainBytes += piece.size();
    return split;
}

bool Fits(const std::vector<std::string> &pieces, std::string_view text)
{
    if (pieces.size() == 1)
        return text == pieces.front();
    const std::string &first = pieces.front();
    const std::string &last = pieces.back();
    if (text.size() < first.size() + last.size() || !text.starts_with(first) ||
        !text.ends_with(last))
        return false;
    // The leftmost place of each middle piece leaves the most room for those after it.
    std::string_view rest = text.substr(first.size(), text.size() - first.size() - last.size());
    for (std::size_t piece = 1; piece + 1 < pieces.size(); ++piece) {
        const std::size_t found = rest.find(pieces[piece]);
        if (found == std::string_view::npos)
            return false;
        rest.remove_prefix(found + pieces[piece].size());
    }
    return true;
}

} // namespace

bool TextFitsRow(std::string_view pattern, std::string_view text)
{
    return Fits(PiecesOf(pattern).pieces, text);
}

std::optional<std::size_t> RowOfDetailText(const RandomTable &table, std::string_view text)
{
    std::optional<std::size_t> best;
    std::size_t bestPlain = 0;
    for (std::size_t row = 0; row < table.size(); ++row) {
        const RowPieces split = PiecesOf(table[row].Text[0]);
        if ((!best || split.plainBytes > bestPlain) && Fits(split.pieces, text)) {
            best = row;
            bestPlain = split.plainBytes;
        }
    }
    return best;
}

} // namespace street
