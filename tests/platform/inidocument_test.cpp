/*
 * Specifies IniDocument, a profile's text held in memory, through googletest tables. The tables
 * cover how value reads one entry, how setValue changes as little text as possible, when setValue
 * reports that nothing changed, and which names and values canStore accepts. Each table is a list
 * of plain structs given to a parameterized fixture, and each struct's name labels the generated
 * test and is what PrintTo prints. Write cases also read the result back through a new
 * IniDocument, so text and value must agree.
 */
#include "platform/inidocument.h"

#include <gtest/gtest.h>

using platform::IniDocument;

namespace {

// expected holds std::nullopt when the key must not be found at all, which differs from an empty
// value "".
struct ReadCase {
    const char *name;
    std::string_view text;
    std::string_view section;
    std::string_view key;
    std::optional<std::string> expected;
};

// Names the case in test listings.
void PrintTo(const ReadCase &c, std::ostream *out)
{
    *out << c.name;
}

class IniDocumentRead : public testing::TestWithParam<ReadCase> {};

TEST_P(IniDocumentRead, findsTheValueAsTheProfileRulesSay)
{
    const ReadCase &c = GetParam();
    EXPECT_EQ(IniDocument(c.text).value(c.section, c.key), c.expected);
}

using namespace std::string_view_literals;

// The cases fix the read rules. Sections and keys match regardless of letter case and surrounding
// blanks. One matching pair of outer quotes is removed, so k=""a"" reads as "a" with its inner
// quotes. The first of duplicate sections or keys wins, and keys above the first header belong to
// no section, not even an empty-named one. A header without its closing bracket, or with text
// after it, still opens the section, and bytes above 127 come back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniDocumentRead,
    testing::Values(
        ReadCase{"exact", "[KarvoSoftware]\nmervick=/opt/m\n", "KarvoSoftware", "mervick",
                 "/opt/m"},
        ReadCase{"letterCase", "[karvoSOFTWARE]\nMerVick=/opt/m\n", "KarvoSoftware", "mervick",
                 "/opt/m"},
        ReadCase{"blanksAroundNamesAndValue", " \t[ Karvo ]  \n  mervick \t=  /a b \t\n", "Karvo",
                 " mervick ", "/a b"},
        ReadCase{"doubleQuotesRemoved", "[s]\nk = \"  a b  \" \n", "s", "k", "  a b  "},
        ReadCase{"singleQuotesRemoved", "[s]\nk='a'\n", "s", "k", "a"},
        ReadCase{"mismatchedQuotesKept", "[s]\nk=\"a'\n", "s", "k", "\"a'"},
        ReadCase{"loneQuoteKept", "[s]\nk=\"\n", "s", "k", "\""},
        ReadCase{"onlyOnePairRemoved", "[s]\nk=\"\"a\"\"\n", "s", "k", "\"a\""},
        ReadCase{"emptyValue", "[s]\nk=\n", "s", "k", ""},
        ReadCase{"equalsInValue", "[s]\nk=a=b\n", "s", "k", "a=b"},
        ReadCase{"commentSkipped", "[s]\n;k=1\n  ; k=2\nk=3\n", "s", "k", "3"},
        ReadCase{"commentIsNoKey", "[s]\n;k=1\n", "s", "k", std::nullopt},
        ReadCase{"keyBeforeAnySectionNeverFound", "k=1\n[s]\n", "s", "k", std::nullopt},
        ReadCase{"keyBeforeAnySectionNotInEmptySection", "k=1\n", "", "k", std::nullopt},
        ReadCase{"firstDuplicateSectionCounts", "[s]\nk=1\n[S]\nk=2\n", "s", "k", "1"},
        ReadCase{"laterDuplicateSectionIgnored", "[s]\na=1\n[s]\nk=2\n", "s", "k", std::nullopt},
        ReadCase{"firstDuplicateKeyCounts", "[s]\nk=1\nK=2\n", "s", "k", "1"},
        ReadCase{"keyOfAnotherSection", "[t]\nk=1\n[s]\nj=2\n", "s", "k", std::nullopt},
        ReadCase{"sectionPrefixIsNoMatch", "[sx]\nk=1\n", "s", "k", std::nullopt},
        ReadCase{"crLfLines", "[s]\r\nk= 1 \r\nj=2\r\n", "s", "k", "1"},
        ReadCase{"noFinalLineEnd", "[s]\nk=1", "s", "k", "1"},
        ReadCase{"lineWithoutEqualsIsNoKey", "[s]\nk\n", "s", "k", std::nullopt},
        ReadCase{"headerWithoutClosingBracket", "[s\nk=1\n", "s", "k", "1"},
        ReadCase{"textAfterHeader", "[s] old\nk=1\n", "s", "k", "1"},
        ReadCase{"eightBitBytesAsTheyAre", "[s]\nk=caf\xe9 \xff\xfe\n", "s", "k",
                 "caf\xe9 \xff\xfe"},
        ReadCase{"emptyText", "", "s", "k", std::nullopt}),
    [](const testing::TestParamInfo<ReadCase> &info) { return info.param.name; });

// after is the exact text expected once the value is set.
struct WriteCase {
    const char *name;
    std::string_view before;
    std::string_view section;
    std::string_view key;
    std::string_view value;
    std::string_view after;
};

// Names the case in test listings.
void PrintTo(const WriteCase &c, std::ostream *out)
{
    *out << c.name;
}

class IniDocumentWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(IniDocumentWrite, changesOnlyWhatItMust)
{
    const WriteCase &c = GetParam();
    IniDocument document(c.before);
    // Every write case changes the text, so setValue must report true.
    EXPECT_TRUE(document.setValue(c.section, c.key, c.value));
    EXPECT_EQ(document.text(), c.after);
    EXPECT_EQ(IniDocument(document.text()).value(c.section, c.key), std::string(c.value));
}

// An existing key keeps its spelling, indentation and everything up to the value, so "k =\t\"old\"
// " becomes "k =\tnew". A new key follows the section's last content line, ahead of blank lines
// and comments, and a new section goes at the end after one blank line. The text's own line ending
// is reused. A missing final line end is added when a line is appended, but left missing when only
// a value changes. A value with outer blanks or quotes is written inside double quotes.
INSTANTIATE_TEST_SUITE_P(
    Cases, IniDocumentWrite,
    testing::Values(
        WriteCase{"existingKeyKeepsSpellingAndPlace",
                  "; head\n[Karvo]\n  Orvane = old  \nmervick=/m\n[x]\n", "karvo", "ORVANE",
                  "/usr/bin/orvane",
                  "; head\n[Karvo]\n  Orvane = /usr/bin/orvane\nmervick=/m\n[x]\n"},
        WriteCase{"quotedValueReplaced", "[a]\nk =\t\"old\" \n", "a", "k", "new",
                  "[a]\nk =\tnew\n"},
        WriteCase{"newKeyAfterLastKeyBeforeTrailingBlanksAndComments",
                  "[a]\n; about x\nx=1\n\n; about b\n[b]\ny=2\n", "a", "z", "3",
                  "[a]\n; about x\nx=1\nz=3\n\n; about b\n[b]\ny=2\n"},
        WriteCase{"newKeyInSectionWithoutKeys", "[a]\n\n[b]\n", "a", "k", "v", "[a]\nk=v\n\n[b]\n"},
        WriteCase{"commentThatLooksLikeTheKeyLeftAlone", "[a]\n;k=1\n", "a", "k", "2",
                  "[a]\nk=2\n;k=1\n"},
        WriteCase{"lineWithoutEqualsCountsAsContent", "[a]\nfoo\n\n", "a", "k", "v",
                  "[a]\nfoo\nk=v\n\n"},
        WriteCase{"firstDuplicateSectionGetsTheKey", "[a]\nx=1\n[A]\ny=2\n", "a", "y", "3",
                  "[a]\nx=1\ny=3\n[A]\ny=2\n"},
        WriteCase{"keyBeforeAnySectionUntouched", "k=0\n[a]\n", "a", "k", "1", "k=0\n[a]\nk=1\n"},
        WriteCase{"newSectionAtEndAfterBlankLine", "[a]\nx=1\n", "s", "k", "v",
                  "[a]\nx=1\n\n[s]\nk=v\n"},
        WriteCase{"newSectionAfterExistingBlankLine", "[a]\nx=1\n\n", "s", "k", "v",
                  "[a]\nx=1\n\n[s]\nk=v\n"},
        WriteCase{"emptyText", "", "KarvoSoftware", "Orvane", "/usr/bin/orvane",
                  "[KarvoSoftware]\nOrvane=/usr/bin/orvane\n"},
        WriteCase{"namesTrimmed", "", " s\t", " k ", "v", "[s]\nk=v\n"},
        WriteCase{"crLfKeptForNewKey", "[a]\r\nx=1\r\n", "a", "y", "2", "[a]\r\nx=1\r\ny=2\r\n"},
        WriteCase{"crLfKeptForNewSection", "[a]\r\nx=1\r\n", "s", "k", "v",
                  "[a]\r\nx=1\r\n\r\n[s]\r\nk=v\r\n"},
        WriteCase{"crLfKeptForChangedKey", "[a]\r\nx=1\r\n", "a", "x", "2", "[a]\r\nx=2\r\n"},
        WriteCase{"missingFinalLineEndAdded", "[a]\nx=1", "a", "y", "2", "[a]\nx=1\ny=2\n"},
        WriteCase{"missingFinalLineEndKeptOnChangedKey", "[a]\nx=1", "a", "x", "2", "[a]\nx=2"},
        WriteCase{"missingFinalLineEndBeforeNewSection", "[a]\r\nx=1", "s", "k", "v",
                  "[a]\r\nx=1\r\n\r\n[s]\r\nk=v\r\n"},
        WriteCase{"eightBitBytesElsewhereKept", "[a]\nx=\xff\xfe\n;\x80\x01\x1b\n", "a", "k",
                  "\xe9", "[a]\nx=\xff\xfe\nk=\xe9\n;\x80\x01\x1b\n"},
        WriteCase{"valueWithOuterBlanksQuoted", "", "s", "k", " v ", "[s]\nk=\" v \"\n"},
        WriteCase{"quotedValueQuotedAgain", "", "s", "k", "'v'", "[s]\nk=\"'v'\"\n"}),
    [](const testing::TestParamInfo<WriteCase> &info) { return info.param.name; });

// value is what the document already holds for key k of section a, once read by the rules above.
struct UnchangedCase {
    const char *name;
    std::string_view text;
    std::string_view value;
};

// Names the case in test listings.
void PrintTo(const UnchangedCase &c, std::ostream *out)
{
    *out << c.name;
}

class IniDocumentSameValue : public testing::TestWithParam<UnchangedCase> {};

TEST_P(IniDocumentSameValue, leavesTheTextAlone)
{
    const UnchangedCase &c = GetParam();
    IniDocument document(c.text);
    // false means nothing changed. For example, asking for v where the text has k="v" compares the
    // stored value after its quotes and blanks are removed, and the text stays byte for byte.
    EXPECT_FALSE(document.setValue("a", "k", c.value));
    EXPECT_EQ(document.text(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniDocumentSameValue,
    testing::Values(UnchangedCase{"plain", "[a]\nk=v", "v"},
                    UnchangedCase{"otherSpelling", "[ A ]\r\n K = v \r\n", "v"},
                    UnchangedCase{"quoted", "[a]\nk=\"v\"\n", "v"},
                    UnchangedCase{"empty", "[a]\nk=\n", ""}),
    [](const testing::TestParamInfo<UnchangedCase> &info) { return info.param.name; });

// Each value below that canStore accepts must read back identically after setValue, including
// quotes, leading blanks, and '=' or ';' inside the value.
TEST(IniDocument, everyStorableValueReadsBackAsWritten)
{
    for (const std::string_view value :
         {""sv, " "sv, "  a b "sv, "\"x\""sv, "'y'"sv, "\""sv, "'"sv, "a=b"sv, ";c"sv, "[d]"sv,
          "\t tab"sv, "caf\xe9"sv, "\"q'"sv}) {
        // ASSERT ends the test at the first value refused, since reading that value back would
        // show nothing.
        ASSERT_TRUE(IniDocument::canStore("s", "k", value)) << value;
        IniDocument document("[s]\nk=old\n");
        document.setValue("s", "k", value);
        EXPECT_EQ(IniDocument(document.text()).value("s", "k"), std::string(value)) << value;
    }
}

// Refused: a line break or NUL anywhere, a key containing '=', a key starting with ';' or '[', and
// an empty or blank-only key.
TEST(IniDocument, refusesWhatCannotBeStoredOnOneLine)
{
    struct Case {
        std::string_view section, key, value;
    };
    // The sv suffix on "a\0b" keeps the length at 3; without it the view would stop at the NUL.
    for (const Case &c :
         {Case{"s", "k", "a\nb"}, Case{"s", "k", "a\rb"}, Case{"s", "k", "a\0b"sv},
          Case{"s\n[t]", "k", "v"}, Case{"s", "k\nx", "v"}, Case{"s", "k=x", "v"},
          Case{"s", ";k", "v"}, Case{"s", "[k]", "v"}, Case{"s", "", "v"}, Case{"s", " \t", "v"}})
        EXPECT_FALSE(IniDocument::canStore(c.section, c.key, c.value))
            << c.section << '|' << c.key << '|' << c.value;
}

} // namespace
