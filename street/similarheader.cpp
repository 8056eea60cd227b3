#include "similarheader.h"

#include "asciitext.h"
#include "blanks.h"
#include "datafilereader.h"
#include "detaillines.h"
#include "sections.h"

#include <algorithm>
#include <vector>

namespace street {

namespace {

// The text without blanks, in lower case.
std::string Folded(std::string_view text)
{
    std::string folded;
    for (const char c : text) {
        if (!IsBlank(c))
            folded += FoldAsciiCase(c);
    }
    return folded;
}

std::string DigitsOf(std::string_view text)
{
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
                 [](char c) { return c >= '0' && c <= '9'; });
    return digits;
}

// Letters added, dropped, changed or swapped with a neighbour to make `a` into `b`.
int Slips(std::string_view a, std::string_view b)
{
    const std::size_t columns = b.size() + 1;
    std::vector<int> d((a.size() + 1) * columns);
    const auto at = [&](std::size_t i, std::size_t j) -> int & { return d[i * columns + j]; };
    for (std::size_t i = 0; i <= a.size(); ++i)
        at(i, 0) = static_cast<int>(i);
    for (std::size_t j = 0; j <= b.size(); ++j)
        at(0, j) = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int change = a[i - 1] == b[j - 1] ? 0 : 1;
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + change});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                at(i, j) = std::min(at(i, j), at(i - 2, j - 2) + 1);
        }
    }
    return at(a.size(), b.size());
}

// Whether `text` stands in `bytes` anywhere but as a whole line of its own: named by another line.
bool NamedElsewhere(std::string_view bytes, std::string_view text)
{
    for (std::size_t found = bytes.find(text); found != std::string_view::npos;
         found = bytes.find(text, found + 1)) {
        const std::size_t after = found + text.size();
        const bool opensLine = found == 0 || bytes[found - 1] == '\n';
        const bool endsLine =
            after == bytes.size() || bytes[after] == '\n' ||
            (bytes[after] == '\r' && (after + 1 == bytes.size() || bytes[after + 1] == '\n'));
        if (!opensLine || !endsLine)
            return true;
    }
    return false;
}

bool MayBeReadAsItself(std::string_view bytes, std::string_view line)
{
    return IsReadHeader(line) || line == kDetailsHeader || NamedElsewhere(bytes, line);
}

} // namespace

std::optional<int> HeaderSlips(std::string_view line, std::string_view header)
{
    const std::string_view trimmed = TrimBlanks(line);
    if (line == header || !trimmed.starts_with('[') || !trimmed.ends_with(']'))
        return std::nullopt;
    const std::string folded = Folded(trimmed);
    const std::string wanted = Folded(header);
    const int nameLength = static_cast<int>(wanted.size()) - 2;
    const int allowed = IsClassHeader(header) || nameLength <= 3 ? 0 : nameLength <= 5 ? 1 : 2;
    const auto lengths = static_cast<int>(folded.size()) - static_cast<int>(wanted.size());
    if (lengths > allowed || -lengths > allowed || DigitsOf(folded) != DigitsOf(wanted))
        return std::nullopt;
    const int slips = Slips(folded, wanted);
    if (slips > allowed)
        return std::nullopt;
    return slips;
}

std::optional<SimilarHeader> FindSimilarHeader(std::string_view bytes, std::string_view header)
{
    std::optional<SimilarHeader> best;
    int bestSlips = 0;
    DataFileReader file(bytes, {});
    std::string_view line;
    std::string storage;
    while (file.readLine(line, storage)) {
        const std::optional<int> slips = HeaderSlips(line, header);
        if (slips && (!best || *slips < bestSlips) && !MayBeReadAsItself(bytes, line)) {
            best = SimilarHeader{file.lineNumber(), std::string(line)};
            bestSlips = *slips;
        }
    }
    return best;
}

std::string NeverFoundText(const SimilarHeader &similar, std::string_view header)
{
    return "line " + std::to_string(similar.line) + " reads " + similar.text + "; " +
           std::string(header) + " is never found";
}

} // namespace street
