#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace street {

// The forms a text drawn for a building's detail may hold; the draw and the data file check read
// them with the same functions.
enum class DetailFormKind {
    Table, // "{[First Names]}": a draw from that table section, itself expanded
    Dice,  // "{2d6+1}": a roll of that dice expression
    Label, // "{Owner}": the text of the building's detail of that label drawn earlier
    Brace, // "{{" or "}}": one brace
    Stray, // a brace that opens or closes no form: kept as it stands
};

struct DetailForm {
    DetailFormKind kind = DetailFormKind::Stray;
    std::size_t offset = 0; // of the form's first byte in the text
    std::size_t length = 0; // bytes of the text the form takes, braces included
    // Table: the header, brackets included; Dice: the expression; Label: the label; Brace: the
    // brace it stands for; Stray: the brace. A view into the text.
    std::string_view name;
    bool operator==(const DetailForm &) const = default;
};

// The first form that starts at or after byte `from` of `text`; none when the rest is plain.
std::optional<DetailForm> NextDetailForm(std::string_view text, std::size_t from);

// Every form of `text` in order; the bytes between them are plain text.
std::vector<DetailForm> DetailForms(std::string_view text);

} // namespace street
