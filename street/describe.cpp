/*
 * Turns values from a data file into pieces of failure messages for the file's author: numbers in
 * a plain form, raw text quoted and shortened, a section named by its header and file, and a path
 * cut to its file name. SectionPlace builds on QuoteForReport.
 */
#include "describe.h"

#include "encoding.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace street {

namespace {

constexpr std::size_t kQuotedBytes = 40;

} // namespace

std::string FormatNumber(double x)
{
    if (std::isnan(x))
        return "nan";
    if (std::isinf(x))
        return x < 0 ? "-inf" : "inf";
    char buffer[64];
    // Plain digits only where they stay short: 1e-100 written out in full would not fit.
    const double size = std::fabs(x);
    // Zero and magnitudes from 1e-4 up to below 1e15 get fixed notation (2.5 gives "2.5"); others
    // get scientific (1e20 gives "1e+20").
    const auto format = size == 0.0 || (size >= 1e-4 && size < 1e15)
                            ? std::chars_format::fixed
                            : std::chars_format::scientific;
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, x, format);
    return std::string(buffer, end);
}

std::string QuoteForReport(std::string_view raw)
{
    std::string text;
    // Judged on the raw bytes, so any text over 40 bytes gets "..." even when what is kept is a
    // little shorter.
    const bool shortened = raw.size() > kQuotedBytes;
    if (IsValidUtf8(raw)) {
        std::size_t end = std::min(raw.size(), kQuotedBytes);
        // Never cut inside a character.
        while (end < raw.size() && end > 0 && (static_cast<unsigned char>(raw[end]) & 0xC0) == 0x80)
            --end;
        text = raw.substr(0, end);
    } else {
        // Bytes that are not UTF-8 are read as Windows-1252, one character per byte, so a cut at
        // 40 bytes splits nothing.
        text = Windows1252ToUtf8(raw.substr(0, kQuotedBytes));
    }
    for (char &c : text) {
        // UTF-8 multi-byte sequences use only bytes of 0x80 and above, so this replaces control
        // characters and never touches them.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = '?';
    }
    return "\"" + text + (shortened ? "...\"" : "\"");
}

std::string SectionPlace(std::string_view header, std::string_view fileName)
{
    return QuoteForReport(header) + " of " + std::string(fileName);
}

std::string FileNameOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    // A path ending in "/" is kept whole rather than giving an empty name.
    return slash == std::string::npos || slash + 1 == path.size() ? path : path.substr(slash + 1);
}

} // namespace street
