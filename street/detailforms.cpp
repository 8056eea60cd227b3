#include "detailforms.h"

namespace street {

namespace {

// Braces around a dice expression: only its characters, with a "d" and a digit, so that a label
// such as "Deed" is never rolled.
bool IsDiceExpression(std::string_view inside)
{
    return inside.find_first_not_of("0123456789d+-. ") == std::string_view::npos &&
           inside.find('d') != std::string_view::npos &&
           inside.find_first_of("0123456789") != std::string_view::npos;
}

// The first brace at or after `from`. Looked for by hand: a search for either of two characters
// calls a search of the pair for every character of the text, and every detail's text is read
// through here.
std::size_t FindBrace(std::string_view text, std::size_t from)
{
    for (std::size_t at = from; at < text.size(); ++at) {
        if (text[at] == '{' || text[at] == '}')
            return at;
    }
    return std::string_view::npos;
}

DetailFormKind KindOf(std::string_view inside)
{
    if (inside.size() >= 2 && inside.front() == '[' && inside.back() == ']')
        return DetailFormKind::Table;
    if (IsDiceExpression(inside))
        return DetailFormKind::Dice;
    return DetailFormKind::Label;
}

} // namespace

std::optional<DetailForm> NextDetailForm(std::string_view text, std::size_t from)
{
    const std::size_t at = FindBrace(text, from);
    if (at == std::string_view::npos)
        return std::nullopt;
    const std::string_view brace = text.substr(at, 1);
    if (at + 1 < text.size() && text[at + 1] == text[at])
        return DetailForm{DetailFormKind::Brace, at, 2, brace};
    if (text[at] == '{') {
        // A form runs to the next brace when that one closes it and something stands between.
        const std::size_t close = FindBrace(text, at + 1);
        if (close != std::string_view::npos && text[close] == '}' && close > at + 1) {
            const std::string_view inside = text.substr(at + 1, close - at - 1);
            return DetailForm{KindOf(inside), at, close - at + 1, inside};
        }
    }
    return DetailForm{DetailFormKind::Stray, at, 1, brace};
}

std::vector<DetailForm> DetailForms(std::string_view text)
{
    std::vector<DetailForm> forms;
    for (auto form = NextDetailForm(text, 0); form;
         form = NextDetailForm(text, form->offset + form->length))
        forms.push_back(*form);
    return forms;
}

} // namespace street
