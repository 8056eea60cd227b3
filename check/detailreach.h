#pragma once

#include "sectionreader.h"
#include "street/detaillines.h"

#include <map>
#include <string>
#include <vector>

namespace street::check {

// The table sections that building details draw from: the section each "[Details]" line names,
// then every section that a "{[Header]}" of their rows names, each read once.
struct DetailSections {
    std::vector<std::string> order; // the headers of the sections found, in the order first reached
    std::map<std::string, CheckedSection, std::less<>> sections;

    // nullptr when the file has no such section.
    const CheckedSection *find(const std::string &header) const;
    // The headers that the rows of `header` draw from, in row order, repeats included.
    std::vector<std::string> drawnFrom(const std::string &header) const;
};

// Reads the sections of `lines` and of all they reach, as details draw them.
DetailSections ReadDetailSections(const DataText &text, const std::vector<DetailLine> &lines);

// How many rows of the section a detail can draw and expand (column 0 of each): those read from
// the file.
std::size_t DrawnRowCount(const CheckedSection &section);

} // namespace street::check
