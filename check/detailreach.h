#pragma once

#include "street/datatext.h"
#include "street/detailforms.h"
#include "street/detaillines.h"

#include <map>
#include <string>
#include <vector>

namespace street::check {

// The forms of the text of every row of a section that a detail draws, in row order.
using RowForms = std::vector<std::vector<DetailForm>>;

// The table sections that building details draw from: the section each "[Details]" line names,
// then every section that a "{[Header]}" of their rows names, each read and its forms found once.
// The sections and their forms are those of the text they were read from.
struct DetailSections {
    std::vector<std::string> order; // the headers of the sections found, in the order first reached
    std::map<std::string, const SectionRead *, std::less<>> sections;
    std::map<std::string, RowForms, std::less<>> forms; // of each section, by header

    // nullptr when the file has no such section.
    const SectionRead *find(const std::string &header) const;
    // The forms of a section found.
    const RowForms &formsOf(const std::string &header) const { return forms.find(header)->second; }
    // The headers that the rows of `header` draw from, in row order, repeats included.
    std::vector<std::string> drawnFrom(const std::string &header) const;
};

// Reads the sections of `lines` and of all they reach, as details draw them.
DetailSections ReadDetailSections(const DataText &text, const std::vector<DetailLine> &lines);

// How many rows of the section a detail can draw and expand (column 0 of each): those read from
// the file.
std::size_t DrawnRowCount(const SectionRead &section);

} // namespace street::check
