/*
 * Checks the exact Markdown text of a street note. Each MarkdownCase passes a ward, records and a
 * picture name to output::StreetMarkdown and compares the whole result. The cases cover an empty
 * street, escaping of Markdown marks, details, line breaks and percent-encoding of the picture
 * name. The last test also passes detail labels, which must add a who's-who table ahead of the
 * map, and an empty label list must leave the text as it is without one.
 */
#include "output/streetmarkdown.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using street::BuildingRecord;

namespace {

struct MarkdownCase {
    // This becomes the test's name, so it may hold only letters, digits and underscores.
    const char *name;
    std::string ward;
    std::vector<BuildingRecord> records;
    std::string picture;
    std::string expected;
};

std::vector<MarkdownCase> Cases()
{
    // The expected texts show the rules: no table without buildings; an empty location cell and no
    // Location line for "  " or ""; no paragraph for an empty description or notes; CRLF, LF and a
    // lone CR each end a notes line with a backslash break; leading blanks kept as &#32;; and in
    // the picture name, a blank becomes %20 and a bracket %5B, while '~', '_' and '.' stay.
    return {
        {"EmptyStreet",
         "Dock Ward",
         {},
         "street.png",
         "# Dock Ward\n\n![Map of Dock Ward](street.png)\n"},
        {"SpecialCharactersReadAsTyped",
         "Dock *Ward* #2",
         {{"DC", "Inn", "Large [Clean]", "Sells rope\r\nBuys nets | 5 gp"},
          {"  ", "Temple_of_Vo", "Small", ""},
          {"", "Shop", "- cheap <wares>", "1. Tell no one\n\n    indented & more\rlast"},
          {"RI", "Hut`s", "", "+ `code` ~gone~ \\ back"}},
         "Dock (old) street.png",
         "# Dock \\*Ward\\* \\#2\n"
         "\n"
         "![Map of Dock \\*Ward\\* \\#2](Dock%20%28old%29%20street.png)\n"
         "\n"
         "| No. | Type | Location |\n"
         "| ---: | --- | --- |\n"
         "| 1 | Inn | DC |\n"
         "| 2 | Temple\\_of\\_Vo |  |\n"
         "| 3 | Shop |  |\n"
         "| 4 | Hut\\`s | RI |\n"
         "\n"
         "## 1. Inn\n"
         "\n"
         "Location: DC\n"
         "\n"
         "Large \\[Clean\\]\n"
         "\n"
         "Notes:\\\n"
         "Sells rope\\\n"
         "Buys nets \\| 5 gp\n"
         "\n"
         "## 2. Temple\\_of\\_Vo\n"
         "\n"
         "Small\n"
         "\n"
         "## 3. Shop\n"
         "\n"
         "\\- cheap \\<wares\\>\n"
         "\n"
         "Notes:\\\n"
         "1\\. Tell no one\\\n"
         "\\\n"
         "&#32;&#32;&#32;&#32;indented \\& more\\\n"
         "last\n"
         "\n"
         "## 4. Hut\\`s\n"
         "\n"
         "Location: RI\n"
         "\n"
         "Notes:\\\n"
         "\\+ \\`code\\` \\~gone\\~ \\\\ back\n"},
        // Each detail on a line of its own after the notes, escaped as the notes are.
        {"DetailsFollowTheNotesOneLineEach",
         "Dock Ward",
         {{"DC",
           "Inn",
           "Low",
           "Sells rope",
           {{"Owner", "Mira Vey"}, {"On the menu", "Eel *pie* | 3 cp"}}},
          {"EF", "Shop", "", "", {{"", "- 2. Ask <Mira>"}}},
          {"GH", "Hut", "", ""}},
         "s.png",
         "# Dock Ward\n\n![Map of Dock Ward](s.png)\n\n"
         "| No. | Type | Location |\n| ---: | --- | --- |\n"
         "| 1 | Inn | DC |\n| 2 | Shop | EF |\n| 3 | Hut | GH |\n"
         "\n"
         "## 1. Inn\n"
         "\n"
         "Location: DC\n"
         "\n"
         "Low\n"
         "\n"
         "Notes:\\\n"
         "Sells rope\n"
         "\n"
         "### Details\n"
         "\n"
         "**Owner:** Mira Vey\\\n"
         "**On the menu:** Eel \\*pie\\* \\| 3 cp\n"
         "\n"
         "## 2. Shop\n"
         "\n"
         "Location: EF\n"
         "\n"
         "### Details\n"
         "\n"
         "\\- 2. Ask \\<Mira\\>\n"
         "\n"
         "## 3. Hut\n"
         "\n"
         "Location: GH\n"},
        {"LineBreaksInHeadingsAndCellsBecomeBlanks",
         "Dock\nWard",
         {{"AA", "Inn\r\nTavern", "", ""}},
         "s.png",
         "# Dock Ward\n\n![Map of Dock Ward](s.png)\n\n"
         "| No. | Type | Location |\n| ---: | --- | --- |\n| 1 | Inn Tavern | AA |\n\n"
         "## 1. Inn Tavern\n\nLocation: AA\n"},
        // Byte for byte: UTF-8 as its bytes, and a byte that is no UTF-8 as itself, not as U+FFFD.
        {"PictureNameIsPercentEncodedByteForByte",
         "Dock Ward",
         {},
         "Stra\xC3\x9F"
         "e ~v1_[a]+b\xE9.png",
         "# Dock Ward\n\n![Map of Dock Ward](Stra%C3%9Fe%20~v1_%5Ba%5D%2Bb%E9.png)\n"},
    };
}

class StreetMarkdownText : public testing::TestWithParam<MarkdownCase> {};

TEST_P(StreetMarkdownText, GivesTheExactText)
{
    const MarkdownCase &c = GetParam();
    // The whole text is compared, so an extra or missing blank line fails too.
    EXPECT_EQ(output::StreetMarkdown(c.ward, c.records, c.picture), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Streets, StreetMarkdownText, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<MarkdownCase> &info) {
                             // The case's name becomes the name of the instantiated test.
                             return std::string(info.param.name);
                         });

} // namespace

// With the labels every building has, the who's who comes first: a row a building in the key's
// order, a detail a building lacks left empty, line breaks made blanks and marks escaped.
TEST(StreetMarkdownWhosWho, ComesFirstWithARowABuilding)
{
    const std::vector<BuildingRecord> records{
        {"DC", "Inn", "", "", {{"Owner", "Mira | Vey"}, {"Hook", "Lost\na *ring*"}}},
        {"  ", "Shop", "", "", {{"Hook", "None"}}}};
    // The table's columns follow this list, not the order of each record's details.
    const std::vector<std::string> labels{"Owner", "Hook"};
    const std::string text = output::StreetMarkdown("Dock Ward", records, "s.png", labels);
    // The who's-who table must sit between the heading and the map picture line.
    EXPECT_TRUE(text.starts_with("# Dock Ward\n\n## Who's who\n\n"
                                 "| No. | Location | Type | Owner | Hook |\n"
                                 "| ---: | --- | --- | --- | --- |\n"
                                 "| 1 | DC | Inn | Mira \\| Vey | Lost a \\*ring\\* |\n"
                                 "| 2 |  | Shop |  | None |\n"
                                 "\n![Map of Dock Ward](s.png)\n"))
        << text;
    // Without such labels the note is as it always was.
    EXPECT_EQ(output::StreetMarkdown("Dock Ward", records, "s.png", {}),
              output::StreetMarkdown("Dock Ward", records, "s.png"));
    // The first and last finds agree only when the table appears once.
    EXPECT_EQ(text.find("Who's who"), text.rfind("Who's who"));
}
