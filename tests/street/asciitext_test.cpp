#include "street/asciitext.h"

#include <gtest/gtest.h>
#include <string_view>

namespace {

struct FoldCase {
    const char *name;
    std::string_view a;
    std::string_view b;
    bool same;
};

class AsciiCaseFold : public ::testing::TestWithParam<FoldCase> {};

// Ward captions, mistyped headers and profile names are matched by this one fold: it must set
// aside the case of A to Z and nothing else, never a bracket or a byte of a UTF-8 letter.
TEST_P(AsciiCaseFold, SetsAsideTheCaseOfAsciiLettersOnly)
{
    EXPECT_EQ(street::SameFoldingAsciiCase(GetParam().a, GetParam().b), GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AsciiCaseFold,
    ::testing::Values(FoldCase{"LettersOfEitherCase", "Dock WARD", "dOCK ward", true},
                      FoldCase{"Empty", "", "", true},
                      FoldCase{"BracketIsNoBrace", "[Ward]", "{Ward}", false},
                      FoldCase{"AtIsNoBacktick", "@", "`", false},
                      FoldCase{"Utf8LettersKeepTheirCase", "Caf\u00c9", "caf\u00e9", false},
                      FoldCase{"LengthCounts", "Ward", "Wards", false},
                      FoldCase{"BlanksCount", "Ward ", "Ward", false}),
    [](const auto &info) { return info.param.name; });

} // namespace
