#pragma once

#include "street/datafilereader.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace street::check {

// The bytes of a data file held in memory, with the first place of every line that opens with
// "[": the check's readers open each section where it starts, where a search from the top for
// every section would read the file again and again.
class DataText {
public:
    // `bytes` must outlive the text; `path` names the file in descriptions.
    DataText(std::string_view bytes, std::string path);

    const std::string &path() const { return m_path; }
    std::string_view bytes() const { return m_bytes; }
    // Its lines as its reader reads them, lines()[0] being line 1.
    const std::vector<std::string_view> &lines() const { return m_lines; }

    // Where the line after the first line that equals `header` starts, as a search for the
    // section finds it; nothing when no line does.
    std::optional<LinePlace> after(const std::string &header) const;
    // A reader of the bytes from `place` on; from the first line by default.
    DataFileReader reader(LinePlace place = {}) const
    {
        return DataFileReader(m_bytes.substr(place.next), m_path, place.number);
    }

private:
    std::string_view m_bytes;
    std::string m_path;
    std::vector<std::string_view> m_lines;
    std::map<std::string, LinePlace, std::less<>> m_places; // IndexBracketLines(m_bytes)
};

} // namespace street::check
