#include "check/datafiletext.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using street::TextEncoding;
using street::check::DataFileText;
using street::check::DecodeDataFile;
using street::check::EncodeDataFile;

struct FileCase {
    const char *name;
    std::string bytes;
    std::string text; // UTF-8, LF line ends
    TextEncoding encoding;
    bool crlf;
};

class DataFileTexts : public ::testing::TestWithParam<FileCase> {};

// The editor shows each line as the readers of the file take it, and writes an unchanged text
// back byte for byte.
TEST_P(DataFileTexts, DecodeAsTheReadersAndEncodeBackByteForByte)
{
    const FileCase &given = GetParam();
    const DataFileText decoded = DecodeDataFile(given.bytes);
    EXPECT_EQ(decoded.text, given.text);
    EXPECT_EQ(decoded.form.encoding, given.encoding);
    EXPECT_EQ(decoded.form.crlf, given.crlf);

    const street::check::DataFileBytes encoded = EncodeDataFile(decoded.text, decoded.form);
    EXPECT_EQ(encoded.bytes, given.bytes);
    EXPECT_FALSE(encoded.madeUtf8);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DataFileTexts,
    ::testing::Values(FileCase{"utf8_crlf", "Caf\xc3\xa9\r\nRope\r\n", "Caf\xc3\xa9\nRope\n",
                               TextEncoding::Utf8, true},
                      FileCase{"windows1252_lf", "Caf\xe9\n\x80 5", "Caf\xc3\xa9\n\xe2\x82\xac 5",
                               TextEncoding::Windows1252, false},
                      // A line that is valid UTF-8 in a file that is not reads as UTF-8, as every
                      // reader reads it.
                      FileCase{"mixed_lines", "Caf\xc3\xa9\r\nCaf\xe9\r\n",
                               "Caf\xc3\xa9\nCaf\xc3\xa9\n", TextEncoding::Windows1252, true}),
    [](const auto &info) { return std::string(info.param.name); });

struct EditCase {
    const char *name;
    std::string text; // typed into a Windows-1252 file
    bool madeUtf8;
};

class Windows1252Edits : public ::testing::TestWithParam<EditCase> {};

// Whatever is typed reads back as typed: in Windows-1252 where it can be held so, as UTF-8 for a
// line whose Windows-1252 bytes would read as UTF-8, and the whole file as UTF-8 for a character
// Windows-1252 has not.
TEST_P(Windows1252Edits, ReadBackAsTyped)
{
    const DataFileText file = DecodeDataFile("Caf\xe9\n");
    const std::string text = file.text + GetParam().text;
    const street::check::DataFileBytes encoded = EncodeDataFile(text, file.form);
    EXPECT_EQ(encoded.madeUtf8, GetParam().madeUtf8);
    EXPECT_EQ(DecodeDataFile(encoded.bytes).text, text);
    if (!GetParam().madeUtf8) {
        EXPECT_TRUE(encoded.bytes.starts_with("Caf\xe9\n"));
    }
}

INSTANTIATE_TEST_SUITE_P(Typed, Windows1252Edits,
                         ::testing::Values(EditCase{"held", "Na\xc3\xafve \xe2\x82\xac", false},
                                           EditCase{"bytes_that_read_as_utf8", "\xc3\x83\xc2\xa9",
                                                    false},
                                           EditCase{"not_held", "\xc5\x91", true}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
