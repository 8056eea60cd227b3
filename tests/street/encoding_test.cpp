#include "street/encoding.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using street::TextEncoding;

struct Utf8Case {
    std::string name;
    std::string bytes;
    bool valid;
};

class Utf8Validity : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Validity, AcceptsOnlyStrictUtf8)
{
    EXPECT_EQ(street::IsValidUtf8(GetParam().bytes), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Bytes, Utf8Validity,
                         ::testing::Values(Utf8Case{"Empty", "", true},
                                           Utf8Case{"Ascii", "Dock Ward", true},
                                           Utf8Case{"TwoBytes", "caf\xc3\xa9", true},
                                           Utf8Case{"ThreeBytes", "\xe2\x82\xac", true},
                                           Utf8Case{"FourBytes", "\xf0\x9f\x98\x80", true},
                                           Utf8Case{"Highest", "\xf4\x8f\xbf\xbf", true},
                                           Utf8Case{"Latin1Byte", "caf\xe9", false},
                                           Utf8Case{"LoneContinuation", "\x80", false},
                                           Utf8Case{"Truncated", "caf\xc3", false},
                                           Utf8Case{"OverlongTwo", "\xc0\xaf", false},
                                           Utf8Case{"OverlongThree", "\xe0\x80\xaf", false},
                                           Utf8Case{"OverlongFour", "\xf0\x80\x80\xaf", false},
                                           Utf8Case{"Surrogate", "\xed\xa0\x80", false},
                                           Utf8Case{"AboveUnicode", "\xf4\x90\x80\x80", false},
                                           Utf8Case{"NoSuchLead", "\xf5\x80\x80\x80", false}),
                         [](const auto &info) { return info.param.name; });

// Only bytes below 0x80, wherever the first one that is not stands: in the eight-byte runs or in
// the tail after them.
TEST(Ascii, EveryByteBelow0x80)
{
    EXPECT_TRUE(street::IsAscii(""));
    EXPECT_TRUE(street::IsAscii("Harbour Ward, the docks\x7f"));
    EXPECT_FALSE(street::IsAscii("Harbour Ward, the d\xc3\xb6"
                                 "cks"));
    EXPECT_FALSE(street::IsAscii("\xe9"));
    EXPECT_FALSE(street::IsAscii("12345678\x80"));
}

TEST(Utf8Validator, CharactersMaySpanPieces)
{
    street::Utf8Validator whole;
    whole.feed("a\xe2");
    EXPECT_FALSE(whole.isValid());
    whole.feed("\x82\xac");
    EXPECT_TRUE(whole.isValid());

    street::Utf8Validator broken;
    broken.feed("\xe2\x82");
    broken.feed("b");
    EXPECT_FALSE(broken.isValid());
}

struct DecodeCase {
    std::string name;
    std::string bytes;
    std::string utf8;
};

class DecodeDataTexts : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeDataTexts, KeepsUtf8AndReadsTheRestAsWindows1252)
{
    EXPECT_EQ(street::DecodeDataText(GetParam().bytes), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, DecodeDataTexts,
    ::testing::Values(DecodeCase{"Utf8Kept", "Caf\xc3\xa9 \xe2\x82\xac",
                                 "Caf\xc3\xa9 \xe2\x82\xac"},
                      DecodeCase{"Latin", "Caf\xe9", "Caf\xc3\xa9"},
                      DecodeCase{"Euro", "5\x80", "5\xe2\x82\xac"},
                      DecodeCase{"Quotes", "\x93Hi\x94", "\xe2\x80\x9cHi\xe2\x80\x9d"},
                      DecodeCase{"YWithDiaeresis", "\x9f", "\xc5\xb8"},
                      DecodeCase{"UndefinedByteIsItsControl", "\x81", "\xc2\x81"},
                      DecodeCase{"NoBreakSpace", "\xa0", "\xc2\xa0"}),
    [](const auto &info) { return info.param.name; });

TEST(Windows1252, EveryByteSurvivesTheRoundTrip)
{
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    const std::string utf8 = street::Windows1252ToUtf8(bytes);
    EXPECT_TRUE(street::IsValidUtf8(utf8));
    EXPECT_EQ(street::EncodeText(utf8, TextEncoding::Windows1252), bytes);
}

struct EncodeCase {
    std::string name;
    std::string utf8;
    std::string windows1252;
};

class EncodeTexts : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeTexts, WritesWindows1252WithQuestionMarksForTheRest)
{
    EXPECT_EQ(street::EncodeText(GetParam().utf8, TextEncoding::Windows1252),
              GetParam().windows1252);
    EXPECT_EQ(street::EncodeText(GetParam().utf8, TextEncoding::Utf8), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Texts, EncodeTexts,
                         ::testing::Values(EncodeCase{"Ascii", "Shop, \"old\"", "Shop, \"old\""},
                                           EncodeCase{"Latin", "Caf\xc3\xa9", "Caf\xe9"},
                                           EncodeCase{"Euro",
                                                      "\xe2\x82\xac"
                                                      "5",
                                                      "\x80"
                                                      "5"},
                                           EncodeCase{"NotInCodePage",
                                                      "\xc5\x81\xc3\xb3"
                                                      "d\xc5\xba",
                                                      "?\xf3"
                                                      "d?"},
                                           EncodeCase{"Emoji",
                                                      "a\xf0\x9f\x98\x80"
                                                      "b",
                                                      "a?b"},
                                           EncodeCase{"BrokenBytes",
                                                      "a\xe9"
                                                      "b\xe2\x82",
                                                      "a?b??"}),
                         [](const auto &info) { return info.param.name; });

} // namespace
