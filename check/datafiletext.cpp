#include "datafiletext.h"

#include "street/encoding.h"

#include <algorithm>
#include <optional>

namespace street::check {

namespace {

std::string Replaced(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t found = text.find(from, at);
        result += text.substr(at, found - at);
        if (found == std::string_view::npos)
            break;
        result += to;
        at = found + from.size();
    }
    return result;
}

// Calls `take` with each line of `text`, split at LF, the line end left out.
template <typename Take> void ForEachLine(std::string_view text, Take take)
{
    for (std::size_t at = 0; at <= text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        take(text.substr(at, end - at), end < text.size());
        at = end + 1;
    }
}

// The bytes of a line of a Windows-1252 file that read back as `line`: as they were for a line
// that was UTF-8; nothing when Windows-1252 cannot hold it.
std::optional<std::string> Windows1252Line(std::string_view line, bool wasUtf8)
{
    if (wasUtf8)
        return std::string(line);
    std::string bytes = street::EncodeText(line, street::TextEncoding::Windows1252);
    if (street::Windows1252ToUtf8(bytes) != line)
        return std::nullopt;
    // Bytes that happen to be valid UTF-8 would be read as UTF-8: the line is written so.
    return street::IsValidUtf8(bytes) ? std::string(line) : bytes;
}

} // namespace

DataFileText DecodeDataFile(std::string_view bytes)
{
    DataFileText decoded;
    const std::size_t lineEnds =
        static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    std::string lf = Replaced(bytes, "\r\n", "\n");
    decoded.form.crlf = lineEnds > 0 && bytes.size() - lf.size() == lineEnds;
    if (street::IsValidUtf8(lf)) {
        decoded.text = std::move(lf);
        return decoded;
    }
    decoded.form.encoding = street::TextEncoding::Windows1252;
    decoded.text.reserve(lf.size() + lf.size() / 8);
    std::map<std::string, std::vector<bool>, std::less<>> lineForms;
    ForEachLine(lf, [&](std::string_view line, bool ended) {
        std::string text = street::DecodeDataText(line);
        if (!street::IsAscii(line))
            lineForms[text].push_back(street::IsValidUtf8(line));
        decoded.text += text;
        if (ended)
            decoded.text += '\n';
    });
    std::erase_if(lineForms, [](const auto &forms) {
        return std::find(forms.second.begin(), forms.second.end(), true) == forms.second.end();
    });
    decoded.form.utf8Lines = std::move(lineForms);
    return decoded;
}

DataFileBytes EncodeDataFile(std::string_view text, const DataFileForm &form)
{
    const std::string_view lineEnd = form.crlf ? "\r\n" : "\n";
    DataFileBytes encoded;
    if (form.encoding == street::TextEncoding::Windows1252) {
        bool held = true;
        std::map<std::string_view, std::size_t> seen; // lines of each text of utf8Lines so far
        ForEachLine(text, [&](std::string_view line, bool ended) {
            if (!held)
                return;
            const auto forms = form.utf8Lines.find(line);
            bool wasUtf8 = false;
            if (forms != form.utf8Lines.end()) {
                const std::size_t occurrence = seen[line]++;
                wasUtf8 = occurrence < forms->second.size() && forms->second[occurrence];
            }
            const std::optional<std::string> bytes = Windows1252Line(line, wasUtf8);
            if (!bytes) {
                held = false;
                return;
            }
            encoded.bytes += *bytes;
            if (ended)
                encoded.bytes += lineEnd;
        });
        if (held)
            return encoded;
        encoded.madeUtf8 = true;
    }
    encoded.bytes = form.crlf ? Replaced(text, "\n", "\r\n") : std::string(text);
    return encoded;
}

} // namespace street::check
