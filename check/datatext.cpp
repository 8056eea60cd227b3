/*
 * Indexes a data file's lines and its lines that open with "[" once, at construction, so that
 * finding where a bracketed header's section begins is a map lookup, while any other header is
 * found by reading from the top.
 */
#include "datatext.h"

#include "filelines.h"

namespace street::check {

DataText::DataText(std::string_view bytes, std::string path)
    : m_bytes(bytes), m_path(std::move(path)), m_lines(FileLines(bytes)),
      m_places(IndexBracketLines(bytes))
{
}

std::optional<LinePlace> DataText::after(const std::string &header) const
{
    if (header.starts_with('[')) {
        const auto found = m_places.find(header);
        return found == m_places.end() ? std::nullopt : std::optional(found->second);
    }
    // Only lines that open with "[" are indexed: any other is searched for from the top.
    DataFileReader file = reader();
    if (!file.skipPastLine(header))
        return std::nullopt;
    LinePlace place{0, file.lineNumber()};
    // Counts place.number line feeds from byte 0, so that next becomes the offset where the
    // following line starts; a file with fewer lines stops at its end.
    for (int line = 0; line < place.number && place.next < m_bytes.size(); ++line) {
        const std::size_t feed = m_bytes.find('\n', place.next);
        place.next = feed == std::string_view::npos ? m_bytes.size() : feed + 1;
    }
    return place;
}

} // namespace street::check
