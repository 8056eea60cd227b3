#include "output/usertextlines.h"

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace {

struct LinesCase {
    const char *name;
    std::string_view text;
    std::vector<std::string_view> lines;
};

class UserTextLinesCases : public ::testing::TestWithParam<LinesCase> {};

// Every output (the printed pages, the Markdown note, the journal's HTML) splits a note at the same
// places, whichever line ends the user's editor or file gave it.
TEST_P(UserTextLinesCases, SplitsAtEachLineEndAlike)
{
    EXPECT_EQ(output::UserTextLines(GetParam().text), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UserTextLinesCases,
    ::testing::Values(LinesCase{"Empty", "", {""}}, LinesCase{"OneLine", "rope", {"rope"}},
                      LinesCase{"EachLineEnd", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
                      LinesCase{"EndingWithALineEnd", "a\r\n", {"a", ""}},
                      LinesCase{"CrBeforeCrLfIsTwoEnds", "a\r\r\nb", {"a", "", "b"}},
                      LinesCase{"LfCrIsTwoEnds", "a\n\rb", {"a", "", "b"}},
                      LinesCase{"LoneCrAtTheEnd", "a\r", {"a", ""}},
                      LinesCase{"BlanksKept", " a \t\n\t", {" a \t", "\t"}}),
    [](const auto &info) { return info.param.name; });

} // namespace
