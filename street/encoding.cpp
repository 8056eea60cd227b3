#include "encoding.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace street {

namespace {

// Windows-1252 bytes 0x80 to 0x9F. The five bytes the code page leaves undefined map to the C1
// control of the same number, so every byte reads as some character and writes back unchanged.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

char32_t Windows1252ToUnicode(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? kWindows1252High[byte - 0x80] : byte;
}

// The Windows-1252 byte of a character, or '?' when the code page has none.
char UnicodeToWindows1252(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kWindows1252High.size(); ++i) {
        if (kWindows1252High[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return '?';
}

void AppendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The length of the valid UTF-8 character at the start of `bytes` and its code point; 0 when the
// bytes there are no valid character.
std::size_t DecodeUtf8Character(std::string_view bytes, char32_t &c)
{
    Utf8Validator validator;
    std::size_t length = 0;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    if (lead < 0x80)
        length = 1;
    else if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || length > bytes.size())
        return 0;
    validator.feed(bytes.substr(0, length));
    if (!validator.isValid())
        return 0;
    const char32_t leadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    c = lead & leadBits[length];
    for (std::size_t i = 1; i < length; ++i)
        c = (c << 6) | (static_cast<unsigned char>(bytes[i]) & 0x3F);
    return length;
}

bool EightAsciiBytes(const char *bytes)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return (word & 0x8080808080808080u) == 0;
}

} // namespace

void Utf8Validator::feed(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (!m_valid)
            return;
        // Data file lines are mostly ASCII: runs of it are passed over eight bytes at a time.
        if (m_pending == 0) {
            while (i + 8 <= bytes.size() && EightAsciiBytes(bytes.data() + i))
                i += 8;
            if (i == bytes.size())
                return;
        }
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (m_pending > 0) {
            if (byte < m_lowest || byte > m_highest) {
                m_valid = false;
                return;
            }
            --m_pending;
            m_lowest = 0x80;
            m_highest = 0xBF;
            continue;
        }
        if (byte < 0x80)
            continue;
        if (byte >= 0xC2 && byte <= 0xDF) {
            m_pending = 1;
        } else if (byte >= 0xE0 && byte <= 0xEF) {
            m_pending = 2;
            if (byte == 0xE0)
                m_lowest = 0xA0; // overlong
            else if (byte == 0xED)
                m_highest = 0x9F; // surrogates
        } else if (byte >= 0xF0 && byte <= 0xF4) {
            m_pending = 3;
            if (byte == 0xF0)
                m_lowest = 0x90; // overlong
            else if (byte == 0xF4)
                m_highest = 0x8F; // above U+10FFFF
        } else {
            m_valid = false;
        }
    }
}

bool IsAscii(std::string_view bytes)
{
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8)
        if (!EightAsciiBytes(bytes.data() + i))
            return false;
    for (; i < bytes.size(); ++i)
        if (static_cast<unsigned char>(bytes[i]) >= 0x80)
            return false;
    return true;
}

bool IsValidUtf8(std::string_view bytes)
{
    Utf8Validator validator;
    validator.feed(bytes);
    return validator.isValid();
}

std::string DecodeDataText(std::string_view bytes)
{
    return IsValidUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

std::string Windows1252ToUtf8(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size() + bytes.size() / 2);
    for (const char byte : bytes)
        AppendUtf8(text, Windows1252ToUnicode(static_cast<unsigned char>(byte)));
    return text;
}

std::string EncodeText(std::string_view utf8, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return std::string(utf8);
    std::string text;
    text.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t c = 0;
        const std::size_t length = DecodeUtf8Character(utf8.substr(i), c);
        if (length == 0) {
            text += '?'; // a broken byte stands for no character at all
            ++i;
        } else {
            text += UnicodeToWindows1252(c);
            i += length;
        }
    }
    return text;
}

} // namespace street
