#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The text of an INI profile held line by line, so that a change rewrites only the line it must
// and every other byte (comments, unknown sections, odd lines) comes out as it went in.
// Text is bytes: any 8-bit content, lines ended by LF or CR LF.
//
// Reading follows the desktop profile rules: section and key names match without regard to ASCII
// letter case and to blanks around them; blanks around "=" and the value are dropped; one pair of
// matching quotes (" or ') around the value is removed; a line starting with ";" is a comment;
// keys before the first section belong to none; of duplicate sections and keys the first counts.
class IniDocument {
public:
    explicit IniDocument(std::string_view text = {});

    // The value of `key` in the first section named `section`, or nullopt when there is none.
    std::optional<std::string> value(std::string_view section, std::string_view key) const;

    // Whether the three can be written so that they read back as given: no CR, LF or NUL in any,
    // a key that is not empty and has no "=" and does not start like a comment or a section.
    static bool canStore(std::string_view section, std::string_view key, std::string_view value);

    // Gives `key` the value; an existing key keeps its spelling and place, a new key goes after
    // the last key line of its section, a new section at the end. Returns false when the value
    // read back would not change (the text is then untouched). Requires canStore().
    bool setValue(std::string_view section, std::string_view key, std::string_view value);

    std::string text() const;

private:
    struct Line {
        std::string content; // without its line end
        std::string ending;  // "\n", "\r\n", or "" for a last line without one
    };

    // Index of the first header line of `section`, or m_lines.size().
    std::size_t findSection(std::string_view section) const;
    // One past the last line of the section whose header is at `header`.
    std::size_t sectionEnd(std::size_t header) const;
    void insertLine(std::size_t at, std::string content);

    std::vector<Line> m_lines;
    std::string m_lineEnding; // the file's own; LF for a text without any
};

} // namespace platform
