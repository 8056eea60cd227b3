#include "datafiletext.h"

#include "street/encoding.h"

#include <algorithm>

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
    } else {
        decoded.form.encoding = street::TextEncoding::Windows1252;
        decoded.text = street::Windows1252ToUtf8(lf);
    }
    return decoded;
}

DataFileBytes EncodeDataFile(std::string_view text, DataFileForm form)
{
    DataFileBytes encoded;
    std::string lines = form.crlf ? Replaced(text, "\n", "\r\n") : std::string(text);
    if (form.encoding == street::TextEncoding::Utf8) {
        encoded.bytes = std::move(lines);
        return encoded;
    }
    encoded.bytes = street::EncodeText(lines, street::TextEncoding::Windows1252);
    if (street::Windows1252ToUtf8(encoded.bytes) != lines) {
        encoded.bytes = std::move(lines);
        encoded.madeUtf8 = true;
    }
    return encoded;
}

} // namespace street::check
