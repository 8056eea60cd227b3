#pragma once

#include "street/model.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace street::check {

// How a data file's bytes hold its text, kept so that a save writes the text back as the file was.
struct DataFileForm {
    street::TextEncoding encoding = street::TextEncoding::Utf8; // of the whole file
    bool crlf = false; // lines end with CR LF (every line end of the file does), else LF
    // In a Windows-1252 file, each text that some line holds in UTF-8 all the same, with whether
    // each line of that text, in turn, does: the readers take each line in its own encoding, and
    // each is written back as it was.
    std::map<std::string, std::vector<bool>, std::less<>> utf8Lines;
};

struct DataFileText {
    std::string text; // UTF-8, lines ended by LF
    DataFileForm form;
};

// The text of a data file as its readers take it: each line decoded as DecodeDataText decodes it.
DataFileText DecodeDataFile(std::string_view bytes);

struct DataFileBytes {
    std::string bytes;
    bool madeUtf8 = false; // the text holds a character Windows-1252 has not: written as UTF-8
};

// The bytes of `text` (UTF-8, LF line ends) in the file's form; decoding them gives the text back.
DataFileBytes EncodeDataFile(std::string_view text, const DataFileForm &form);

} // namespace street::check
