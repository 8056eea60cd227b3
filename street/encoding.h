#pragma once

#include "model.h"

#include <string>
#include <string_view>

namespace street {

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view bytes);
// Every byte is below 0x80: the text reads the same as UTF-8 and as Windows-1252.
bool IsAscii(std::string_view bytes);

// Checks UTF-8 fed in pieces that may split a character, such as the blocks of a file.
class Utf8Validator {
public:
    void feed(std::string_view bytes);
    // Everything fed so far is valid UTF-8 and ends on a whole character.
    bool isValid() const { return m_valid && m_pending == 0; }

private:
    bool m_valid = true;
    int m_pending = 0;             // continuation bytes still expected
    unsigned char m_lowest = 0x80; // bounds of the next continuation byte (overlongs, surrogates)
    unsigned char m_highest = 0xBF;
};

// A text line of the data file as UTF-8: kept as it is when it is valid UTF-8, otherwise read as
// Windows-1252. Every reader of the file takes each line so, on its own (a table row's items by
// the validity of their line), so one file may hold lines of both.
std::string DecodeDataText(std::string_view bytes);

// Windows-1252 bytes as UTF-8.
std::string Windows1252ToUtf8(std::string_view bytes);

// UTF-8 text in the given encoding; a character Windows-1252 cannot hold becomes "?".
std::string EncodeText(std::string_view utf8, TextEncoding encoding);

} // namespace street
