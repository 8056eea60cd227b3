#pragma once

#include "street/model.h"

#include <string>
#include <string_view>

namespace street::check {

// How a data file's bytes hold its text, kept so that a save writes the text back as the file was.
struct DataFileForm {
    street::TextEncoding encoding = street::TextEncoding::Utf8;
    bool crlf = false; // lines end with CR LF (every line end of the file does), else LF
};

struct DataFileText {
    std::string text; // UTF-8, lines ended by LF
    DataFileForm form;
};

// The text of a data file as the reader decodes it: UTF-8 when the bytes are valid UTF-8, else
// Windows-1252.
DataFileText DecodeDataFile(std::string_view bytes);

struct DataFileBytes {
    std::string bytes;
    bool madeUtf8 = false; // the text holds a character Windows-1252 has not: written as UTF-8
};

// The bytes of `text` (UTF-8, LF line ends) in the file's form; decoding them gives the text back.
DataFileBytes EncodeDataFile(std::string_view text, DataFileForm form);

} // namespace street::check
