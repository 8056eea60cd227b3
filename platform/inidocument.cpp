#include "inidocument.h"

#include "street/asciitext.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::string_view Blanks = " \t\r\v\f";
constexpr std::string_view LineBreaksAndNul{"\r\n\0", 3};

std::string_view Trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

bool SameName(std::string_view a, std::string_view b)
{
    return street::SameFoldingAsciiCase(Trimmed(a), Trimmed(b));
}

bool IsBlank(char c)
{
    return Blanks.find(c) != std::string_view::npos;
}

std::string_view Unquoted(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// The value as written to the file, quoted where reading would otherwise change it.
std::string StoredForm(std::string_view value)
{
    const bool needsQuotes = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) ||
                                                Unquoted(value).size() != value.size());
    std::string stored(value);
    if (needsQuotes)
        stored = '"' + stored + '"';
    return stored;
}

bool IsComment(std::string_view line)
{
    const std::string_view trimmed = Trimmed(line);
    return !trimmed.empty() && trimmed.front() == ';';
}

// The name of a section header ("[name]", the closing bracket being the last one on the line and
// optional), or nullopt for any other line.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = Trimmed(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    line.remove_prefix(1);
    return Trimmed(line.substr(0, line.rfind(']')));
}

struct KeyLine {
    std::string_view key;
    std::size_t valueStart; // offset in the line of the first character after "=" and its blanks
    std::string_view value; // as read: trimmed and unquoted
};

std::optional<KeyLine> ParseKeyLine(std::string_view line)
{
    const std::string_view trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '[')
        return std::nullopt;
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::size_t valueStart =
        std::min(line.find_first_not_of(Blanks, equals + 1), line.size());
    return KeyLine{Trimmed(line.substr(0, equals)), valueStart,
                   Unquoted(Trimmed(line.substr(equals + 1)))};
}

} // namespace

IniDocument::IniDocument(std::string_view text)
{
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view content = text.substr(0, newline);
        std::string ending;
        if (newline == std::string_view::npos) {
            text = {};
        } else {
            text.remove_prefix(newline + 1);
            ending = "\n";
            if (!content.empty() && content.back() == '\r') {
                content.remove_suffix(1);
                ending = "\r\n";
            }
        }
        if (m_lineEnding.empty())
            m_lineEnding = ending;
        m_lines.push_back({std::string(content), std::move(ending)});
    }
    if (m_lineEnding.empty())
        m_lineEnding = "\n";
}

std::optional<std::string> IniDocument::value(std::string_view section, std::string_view key) const
{
    const std::size_t header = findSection(section);
    if (header == m_lines.size())
        return std::nullopt;
    const std::size_t end = sectionEnd(header);
    for (std::size_t i = header + 1; i < end; ++i) {
        const std::optional<KeyLine> keyLine = ParseKeyLine(m_lines[i].content);
        if (keyLine && SameName(keyLine->key, key))
            return std::string(keyLine->value);
    }
    return std::nullopt;
}

bool IniDocument::canStore(std::string_view section, std::string_view key, std::string_view value)
{
    for (std::string_view text : {section, key, value})
        if (text.find_first_of(LineBreaksAndNul) != std::string_view::npos)
            return false;
    const std::string_view name = Trimmed(key);
    return !name.empty() && name.find('=') == std::string_view::npos && name.front() != ';' &&
           name.front() != '[';
}

bool IniDocument::setValue(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string keyLine = std::string(Trimmed(key)) + '=' + StoredForm(value);
    const std::size_t header = findSection(section);
    if (header == m_lines.size()) {
        if (!m_lines.empty() && !Trimmed(m_lines.back().content).empty())
            insertLine(m_lines.size(), std::string());
        insertLine(m_lines.size(), '[' + std::string(Trimmed(section)) + ']');
        insertLine(m_lines.size(), keyLine);
        return true;
    }

    // Blank and comment lines that trail a section usually introduce the next one, so a new key
    // goes after the section's last line of content, not after them.
    const std::size_t end = sectionEnd(header);
    std::size_t lastContent = header;
    for (std::size_t i = header + 1; i < end; ++i) {
        std::string &content = m_lines[i].content;
        if (const std::optional<KeyLine> existing = ParseKeyLine(content);
            existing && SameName(existing->key, key)) {
            if (existing->value == value)
                return false;
            content = content.substr(0, existing->valueStart) + StoredForm(value);
            return true;
        }
        if (!Trimmed(content).empty() && !IsComment(content))
            lastContent = i;
    }
    insertLine(lastContent + 1, keyLine);
    return true;
}

std::string IniDocument::text() const
{
    std::string text;
    for (const Line &line : m_lines)
        text += line.content + line.ending;
    return text;
}

std::size_t IniDocument::findSection(std::string_view section) const
{
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const std::optional<std::string_view> name = SectionName(m_lines[i].content);
        if (name && SameName(*name, section))
            return i;
    }
    return m_lines.size();
}

std::size_t IniDocument::sectionEnd(std::size_t header) const
{
    std::size_t end = header + 1;
    while (end < m_lines.size() && !SectionName(m_lines[end].content))
        ++end;
    return end;
}

void IniDocument::insertLine(std::size_t at, std::string content)
{
    if (at > 0 && m_lines[at - 1].ending.empty())
        m_lines[at - 1].ending = m_lineEnding;
    m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(at),
                   Line{std::move(content), m_lineEnding});
}

} // namespace platform
