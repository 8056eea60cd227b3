/*
 * Tests the data file checker by breaking a small, sound town file one slip at a time. Each case
 * edits a fresh copy of kTown, writes it with CRLF line ends to a temporary file and runs
 * CheckDataFile on it. The parameterised CheckFinds test passes when some finding stands on the
 * expected line with the expected severity and holds the expected phrase; other findings are
 * ignored. It runs over three tables: plain breaks, slips a writer can mend, and slips that fail
 * silently or far away. Files that only come close to a slip, the sound file and the bundled file
 * must give no finding at all, and a few tests check the exact text or count of findings.
 */
#include "check/datafilecheck.h"
#include "tests/support/street/temp_data_file.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using street::check::CheckDataFile;
using street::check::Finding;
using street_data_test::TempDataFile;
using Lines = std::vector<std::string>;
using Severity = Finding::Severity;

// A small data file with no problem at all; the cases below break it on purpose.
const Lines kTown = {
    "Check test town",                         // 1
    "[WardNames]",                             // 2
    "not read",                                // 3
    "2",                                       // 4
    "Harbour",                                 // 5
    "Hill",                                    // 6
    "[City Map]",                              // 7
    "KJKKKKKKJKKKKKKKJK",                      // 8
    "KJKKKKKKJKKKKKKKJK",                      // 9
    "JJJJJJJJJJJJJJJJJJ",                      // 10
    "KJKKKKKKJKKKKKKKJK",                      // 11
    "KJKKKKKKJKKKKKKKJK",                      // 12
    "JJJJJJJJJJJJJJJJJJ",                      // 13
    "KJKKKKKKJKKKKKKKJK",                      // 14
    "KJKKKKKKJKKKKKKKJK",                      // 15
    "KJKKKKKKJKKKKKKKJK",                      // 16
    "[Ward0]",                                 // 17
    "1d2",                                     // 18
    "2",                                       // 19
    "0,1,B",                                   // 20
    "2,2,C",                                   // 21
    "[Ward1]",                                 // 22
    "1d1",                                     // 23
    "1",                                       // 24
    "0,1,D",                                   // 25
    "[CLASS B]",                               // 26
    "1d1",                                     // 27
    "1",                                       // 28
    "0,1,Low",                                 // 29
    "[CLASS C]",                               // 30
    "1d1",                                     // 31
    "1",                                       // 32
    "0,1,Middling",                            // 33
    "[CLASS D]",                               // 34
    "1d1",                                     // 35
    "1",                                       // 36
    "0,1,Grand",                               // 37
    "[Function]",                              // 38
    "1d2",                                     // 39
    "2",                                       // 40
    "0,1,Inn,\"Shop, Cooper\",Temple of Rain", // 41
    "2,2,Warehouse,Residence,Dwelling",        // 42
    "[Condition]",                             // 43
    "1d1",                                     // 44
    "1",                                       // 45
    "0,1,Clean",                               // 46
    "[Goods]",                                 // 47
    "1d1",                                     // 48
    "1",                                       // 49
    "0,1,Rope",                                // 50
    "[Contents]",                              // 51
    "1d1",                                     // 52
    "1",                                       // 53
    "0,1,Grain",                               // 54
    "[Temple]",                                // 55
    "1d1",                                     // 56
    "1",                                       // 57
    "0,1,Rain Mother",                         // 58
};

// Every line ends in CRLF, the last one included.
std::string Text(const Lines &lines)
{
    std::string text;
    for (const std::string &line : lines)
        text += line + "\r\n";
    return text;
}

// One formatted finding a line, named "town.dat", so an empty string means no findings.
std::string Describe(const std::vector<Finding> &findings)
{
    std::string text;
    for (const Finding &finding : findings)
        text += street::check::FormatFinding("town.dat", finding) + "\n";
    return text;
}

// Line numbers below are 1-based, as the findings give them.
void Set(Lines &lines, int line, const std::string &text)
{
    // at() makes a line number past the end fail loudly instead of writing past the vector.
    lines.at(static_cast<std::size_t>(line - 1)) = text;
}
void InsertAfter(Lines &lines, int line, const Lines &added)
{
    lines.insert(lines.begin() + line, added.begin(), added.end());
}

// `line` is 1-based, and `says` only needs to appear somewhere in the message.
struct CheckCase {
    const char *name;
    std::function<void(Lines &)> edit;
    int line;
    Severity severity;
    const char *says;
};

class CheckFinds : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckFinds, TheProblemOnItsLine)
{
    const CheckCase &expected = GetParam();
    Lines lines = kTown;
    // Each case edits its own copy, so no case's edits reach another.
    expected.edit(lines);
    const TempDataFile file(Text(lines));
    const std::vector<Finding> findings = CheckDataFile(file.path());
    // Only one matching finding is needed; extra findings from the same edit do not fail the case.
    const bool found = std::any_of(findings.begin(), findings.end(), [&](const Finding &finding) {
        return finding.line == expected.line && finding.severity == expected.severity &&
               finding.message.find(expected.says) != std::string::npos;
    });
    // On failure, every finding is listed so that a near miss in line or wording shows.
    EXPECT_TRUE(found) << "wanted line " << expected.line << ": " << expected.says << "\ngot:\n"
                       << Describe(findings);
}

const CheckCase kCases[] = {
    {"no_ward_names", [](Lines &l) { Set(l, 2, "[Names]"); }, 58, Severity::Error,
     "no \"[WardNames]\" section"},
    {"city_map_before_ward_names",
     [](Lines &l) {
         Set(l, 2, "[City Map]");
         Set(l, 7, "[WardNames]");
     },
     2, Severity::Error, "\"[City Map]\" stands before the end of the ward names"},
    {"no_city_map", [](Lines &l) { Set(l, 7, "[Town Map]"); }, 58, Severity::Error,
     "no \"[City Map]\" section"},
    {"seventh_ward_name",
     [](Lines &l) {
         Set(l, 4, "7");
         InsertAfter(l, 6, {"Three", "Four", "Five", "Six", "Seven"});
     },
     11, Severity::Error, "a seventh ward name"},
    {"short_map_row", [](Lines &l) { Set(l, 9, "KJKKK"); }, 9, Severity::Error,
     "map row 2 of 9 has 5 letters, not 18"},
    {"bad_map_letter", [](Lines &l) { Set(l, 10, "JJJJJJJJJJJJJJJJJZ"); }, 10, Severity::Error,
     "the 18th character \"Z\" is not a map letter"},
    {"long_map_row", [](Lines &l) { Set(l, 11, "KJKKKKKKJKKKKKKKJKKK"); }, 11, Severity::Warning,
     "only the first 18 are read"},
    {"fewer_lots_than_thirty",
     [](Lines &l) {
         // Every map row is first made all J, then the first row gets ten K letters; the finding
         // counts exactly those ten as free lots.
         for (int line = 8; line <= 16; ++line)
             Set(l, line, "JJJJJJJJJJJJJJJJJJ");
         // Ten free lots is the warning; the next case keeps only three, which is an error.
         Set(l, 8, "KKKKKKKKKKJJJJJJJJ");
     },
     7, Severity::Warning, "only 10 free lots"},
    {"fewer_lots_than_a_new_street",
     [](Lines &l) {
         // Same reset as the case above, so the first row's three K letters are the only free
         // lots.
         for (int line = 8; line <= 16; ++line)
             Set(l, line, "JJJJJJJJJJJJJJJJJJ");
         Set(l, 8, "KKKJJJJJJJJJJJJJJJ");
     },
     7, Severity::Error, "only 3 free lots"},
    {"no_table_for_a_named_ward", [](Lines &l) { Set(l, 22, "[Ward9]"); }, 6, Severity::Error,
     "no \"[Ward1]\" section for ward 1"},
    {"no_section_for_a_class_code", [](Lines &l) { Set(l, 30, "[CLASS Q]"); }, 21, Severity::Error,
     "no \"[CLASS C]\" section"},
    {"class_section_nothing_yields", [](Lines &l) { Set(l, 30, "[CLASS Q]"); }, 30,
     Severity::Warning, "no ward table yields the class of \"[CLASS Q]\""},
    {"class_code_picks_no_type", [](Lines &l) { Set(l, 21, "2,2,A"); }, 21, Severity::Error,
     "the class code \"A\" of row 2 of [Ward0] picks no type"},
    {"no_function", [](Lines &l) { Set(l, 38, "[Jobs]"); }, 58, Severity::Error,
     "no \"[Function]\" section"},
    {"no_condition", [](Lines &l) { Set(l, 43, "Condition"); }, 58, Severity::Error,
     "no \"[Condition]\" section"},
    {"no_temple_when_a_temple_can_be_drawn", [](Lines &l) { Set(l, 55, "[Shrine]"); }, 58,
     Severity::Error, "no \"[Temple]\" section: the map build fails"},
    {"no_temple_when_none_can_be_drawn",
     [](Lines &l) {
         // With "Chapel" in place of "Temple of Rain", no type of "[Function]" begins with
         // "Temple", so the missing "[Temple]" is only a warning.
         Set(l, 55, "[Shrine]");
         Set(l, 41, "0,1,Inn,\"Shop, Cooper\",Chapel");
     },
     58, Severity::Warning, "no \"[Temple]\" section: no type of \"[Function]\" begins with"},
    {"dice_expression_fails", [](Lines &l) { Set(l, 44, "+1d6"); }, 44, Severity::Error,
     "the dice expression of [Condition] fails: invalid argument"},
    {"dice_expression_overflows", [](Lines &l) { Set(l, 44, "1d6+32767"); }, 44, Severity::Error,
     "overflows on 91.67% of draws"},
    {"rolls_that_no_row_covers", [](Lines &l) { Set(l, 18, "1d4"); }, 18, Severity::Error,
     "no row of [Ward0] reaches the rolls 3 to 4 of \"1d4\""},
    {"row_that_earlier_rows_hide", [](Lines &l) { Set(l, 20, "0,2,B"); }, 21, Severity::Warning,
     "the rows before it take every roll up to its High 2"},
    {"row_beyond_the_dice",
     [](Lines &l) {
         Set(l, 19, "3");
         InsertAfter(l, 21, {"3,5,E"});
     },
     22, Severity::Warning, "\"1d2\" never rolls from 3 to 5"},
    {"count_reads_into_the_next_section", [](Lines &l) { Set(l, 19, "3"); }, 19, Severity::Error,
     "read out of that section"},
    {"row_after_the_counted_ones", [](Lines &l) { Set(l, 19, "1"); }, 21, Severity::Warning,
     "reads like a row of [Ward0]"},
    {"row_over_two_lines",
     [](Lines &l) {
         Set(l, 20, "0,1");
         InsertAfter(l, 20, {"B"});
     },
     20, Severity::Warning, "row 1 of [Ward0] runs over lines 20 to 21"},
    {"second_section_of_a_header",
     [](Lines &l) {
         InsertAfter(l, 58, {"[Goods]", "1d1", "1", "0,1,Tar"});
     },
     59, Severity::Warning, "a second \"[Goods]\" section, which is never read"},
    {"second_city_map", [](Lines &l) { InsertAfter(l, 58, {"[City Map]"}); }, 59, Severity::Warning,
     "this \"[City Map]\" is never read"},
    {"second_details_section",
     [](Lines &l) {
         InsertAfter(l, 58, {"[Details]", "not read", "1", "Wares,Shop,[Goods]", "[Details]"});
     },
     63, Severity::Warning, "a second \"[Details]\" section, which is never read"},
    {"second_section_of_a_detail_table",
     [](Lines &l) {
         InsertAfter(l, 58,
                     {"[Details]", "not read", "1", "Owner,*,[Owner]", "[Owner]", "1d1", "1",
                      "0,1,Ama", "[Owner]"});
     },
     67, Severity::Warning, "a second \"[Owner]\" section, which is never read"},
};

// The case's name gives each instance its test name.
INSTANTIATE_TEST_SUITE_P(BrokenFiles, CheckFinds, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Slips of a writer that the findings name where they are, with how to mend them.
const CheckCase kMendCases[] = {
    {"mistyped_header", [](Lines &l) { Set(l, 43, "[Conditon]"); }, 43, Severity::Error,
     "line 43 reads [Conditon]; [Condition] is never found: every generation fails"},
    {"header_with_a_trailing_blank", [](Lines &l) { Set(l, 38, "[Function] "); }, 38,
     Severity::Error, "line 38 reads [Function] ; [Function] is never found: no building gets"},
    {"ward_names_in_other_case", [](Lines &l) { Set(l, 2, "[Wardnames]"); }, 2, Severity::Error,
     "line 2 reads [Wardnames]; [WardNames] is never found: the load fails"},
    {"city_map_in_other_case", [](Lines &l) { Set(l, 7, "[City map]"); }, 7, Severity::Error,
     "line 7 reads [City map]; [City Map] is never found: the load fails"},
    {"ward_table_with_a_blank_inside", [](Lines &l) { Set(l, 22, "[Ward 1]"); }, 22,
     Severity::Error,
     "line 22 reads [Ward 1]; [Ward1] is never found for ward 1: generating a street"},
    {"class_table_in_other_case", [](Lines &l) { Set(l, 30, "[Class C]"); }, 30, Severity::Error,
     "line 30 reads [Class C]; [CLASS C] is never found for the class code that line 21 yields"},
    {"note_table_never_read",
     [](Lines &l) {
         // A header in lower case, and with "Chapel" no type needs "[Temple]", so this is a
         // warning and not an error.
         Set(l, 55, "[temple]");
         Set(l, 41, "0,1,Inn,\"Shop, Cooper\",Chapel");
     },
     55, Severity::Warning, "line 55 reads [temple]; [Temple] is never found: no type of"},
    {"detail_table_in_other_case",
     [](Lines &l) {
         InsertAfter(
             l, 58,
             {"[Details]", "not read", "1", "Owner,*,[Owner]", "[owner]", "1d1", "1", "0,1,Ama"});
     },
     62, Severity::Error,
     "the detail \"Owner\" (line 62) draws from [Owner], which is never found; did you mean "
     "[owner] (line 63)?"},
    {"another_ward_is_never_offered", [](Lines &l) { Set(l, 22, "[Ward0]"); }, 6, Severity::Error,
     "no \"[Ward1]\" section for ward 1"},
    {"a_header_in_use_is_never_offered", [](Lines &l) { Set(l, 30, "[CLASS c]"); }, 21,
     Severity::Error, "no \"[CLASS C]\" section for the class code that this row yields"},
    {"text_that_lost_its_opening_quote",
     [](Lines &l) { Set(l, 41, "0,1,Inn,Shop, Cooper\",Temple of Rain"); }, 41, Severity::Error,
     "no number in the Low of row 2 on line 41 of \"[Function]\" of city.dat: \"Temple of "
     "Rain\", which follows row 1 on its line: a text of row 1 holds a comma outside double "
     "quotes"},
    {"quote_never_closed_in_a_last_text",
     [](Lines &l) { Set(l, 41, "0,1,Inn,\"Shop, Cooper\",\"Temple of Rain"); }, 41,
     Severity::Warning, "the quote at character 24 of this line is never closed"},
    {"quote_never_closed_in_a_row", [](Lines &l) { Set(l, 46, "0,1,\"Clean"); }, 46,
     Severity::Warning,
     "the quote at character 5 of this line is never closed: its text runs to the end of the "
     "line"},
};

// Same fixture and matcher as kCases, so each mend message only has to contain its phrase.
INSTANTIATE_TEST_SUITE_P(Mendable, CheckFinds, ::testing::ValuesIn(kMendCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Slips that read and draw without a failure, or fail far from the line to mend: each finding
// stands on that line and says how to mend it.
const CheckCase kSilentSlipCases[] = {
    {"gap_between_two_rows",
     [](Lines &l) {
         Set(l, 44, "1d4");
         Set(l, 45, "2");
         InsertAfter(l, 46, {"3,4,Dusty"});
     },
     47, Severity::Warning,
     "row 2 (\"Dusty\") of [Condition] starts at 3, but the rows before it reach only to 1: the "
     "roll 2 falls to this row too, which takes 62.50% of draws; make its Low 2"},
    {"gap_of_several_rolls",
     [](Lines &l) {
         // "1d8" with rows reaching 1 and then starting at 5 leaves the rolls 2 to 4 in the gap.
         Set(l, 44, "1d8");
         Set(l, 45, "2");
         InsertAfter(l, 46, {"5,8,Dusty"});
     },
     47, Severity::Warning, "the rolls 2 to 4 fall to this row too"},
    {"type_with_no_picture_word", [](Lines &l) { Set(l, 42, "2,2,Tavern,Residence,Dwelling"); }, 42,
     Severity::Warning,
     "the type \"Tavern\" holds none of the words that pick a building's picture (\"Temple\", "
     "\"Inn\", \"Shop\", \"Office\", \"Warehouse\", \"mage\", \"Residence\", \"partment\", "
     "\"welling\", in this letter case): it is drawn as a free lot"},
    {"type_with_a_picture_word_in_other_case",
     [](Lines &l) { Set(l, 42, "2,2,Warehouse,residence,Dwelling"); }, 42, Severity::Warning,
     "the type \"residence\" holds none of the words"},
    {"details_count_one_short",
     [](Lines &l) {
         // The added lines are 59 to 63: the count 1 is on 61, so the second detail line on 63 is
         // never read.
         InsertAfter(l, 58,
                     {"[Details]", "not read", "1", "Wares,Shop,[Goods]", "Owner,*,[Temple]"});
     },
     63, Severity::Warning,
     "this line reads like a detail line, but the count line of \"[Details]\" (line 61) calls "
     "for 1, so it is never read and no building gets its detail: make the count 2"},
    {"rows_run_short_before_a_blank_line",
     [](Lines &l) {
         Set(l, 45, "2");
         InsertAfter(l, 46, {""});
     },
     45, Severity::Error, "the count on line 45 says 2 rows; no number in the Low of row 2"},
    {"rows_run_short_at_the_end_of_the_file", [](Lines &l) { Set(l, 57, "3"); }, 57,
     Severity::Error, "the count on line 57 says 3 rows; "},
    {"capital_dice_letter_that_overflows", [](Lines &l) { Set(l, 44, "1D12"); }, 44,
     Severity::Error, "write the dice with a lower-case \"d\": \"1d12\""},
    {"capital_dice_letter_that_reads_as_a_number", [](Lines &l) { Set(l, 44, "1D2"); }, 44,
     Severity::Warning,
     "the capital \"D\" of the dice expression \"1D2\" is no dice letter, so no die is rolled: "
     "write the dice with a lower-case \"d\": \"1d2\""},
    {"table_form_with_a_near_miss",
     [](Lines &l) {
         InsertAfter(l, 58,
                     {"[Details]", "not read", "1", "Owner,*,[Owner]", "[Owner]", "1d1", "1",
                      "0,1,{[Lsat]}", "[Last]", "1d1", "1", "0,1,Ama"});
     },
     66, Severity::Error,
     "\"{[Lsat]}\" in row 1 of [Owner] names [Lsat], which is never found; did you mean [Last] "
     "(line 67)?"},
    {"table_that_no_draw_reaches",
     [](Lines &l) {
         InsertAfter(l, 58, {"[Pulleys]", "1d2", "2", "0,1,Rope", "2,2,Pulley"});
     },
     59, Severity::Warning, "no draw reaches \"[Pulleys]\", so it is never drawn"},
    {"detail_row_beyond_the_longest_detail",
     [](Lines &l) {
         InsertAfter(l, 58,
                     {"[Details]", "not read", "1", "Lore,*,[Lore]", "[Lore]", "1d1", "1",
                      "0,1,{[Temple]} " + std::string(2000, 'a')});
     },
     66, Severity::Warning,
     "row 1 of [Lore] holds 2001 characters, more than the 2000 a detail may reach"},
};

INSTANTIATE_TEST_SUITE_P(SilentSlips, CheckFinds, ::testing::ValuesIn(kSilentSlipCases),
                         [](const auto &info) { return std::string(info.param.name); });

// Files that come close to each slip above without making it: none of them is a finding.
const std::function<void(Lines &)> kNearSlips[] = {
    // Rows that meet.
    [](Lines &l) {
        // "1d2" with rows 0 to 1 and 2 to 2 covers every roll, so there is no gap to report.
        Set(l, 44, "1d2");
        Set(l, 45, "2");
        InsertAfter(l, 46, {"2,2,Dusty"});
    },
    [](Lines &l) { Set(l, 42, "2,2,Warehouse,Tavern Inn,Dwelling"); },
    // A detail line after the counted ones only when it reads like one.
    [](Lines &l) {
        // The extra line after the counted detail has no comma, so it does not read like a detail
        // line.
        InsertAfter(l, 58, {"[Details]", "not read", "1", "Wares,Shop,[Goods]", "Wares of note"});
    },
    // A section of notes, not a table, that nothing draws.
    [](Lines &l) {
        // "[Notes]" has no dice line or count, so it is not a table and needs no draw.
        InsertAfter(l, 58, {"[Notes]", "Written for the spring fair", "2 copies"});
    },
    [](Lines &l) {
        // The same long row as the slip above, but with the draw "{[Temple]}" after the letters
        // instead of before them.
        InsertAfter(l, 58,
                    {"[Details]", "not read", "1", "Lore,*,[Lore]", "[Lore]", "1d1", "1",
                     "0,1," + std::string(2000, 'a') + "{[Temple]}"});
    },
};

TEST(CheckDataFile, FindsNothingInFilesThatComeCloseToASlip)
{
    // Each edit gets its own copy of kTown and its own file, so edits never add up.
    for (const auto &edit : kNearSlips) {
        Lines lines = kTown;
        edit(lines);
        const TempDataFile file(Text(lines));
        EXPECT_EQ(Describe(CheckDataFile(file.path())), "");
    }
}

// A mistyped header gives exactly one finding on its own line, and nothing for the "[Condition]"
// that is then missing at the end of the file.
TEST(CheckDataFile, AMistypedHeaderIsNamedInsteadOfTheEndOfTheFile)
{
    Lines lines = kTown;
    Set(lines, 43, "[Conditon]");
    const TempDataFile file(Text(lines));
    EXPECT_EQ(Describe(CheckDataFile(file.path())),
              "town.dat:43: error: line 43 reads [Conditon]; [Condition] is never found: every "
              "generation fails\n");
}

TEST(CheckDataFile, FindsNothingInASoundFile)
{
    const TempDataFile file(Text(kTown));
    EXPECT_EQ(Describe(CheckDataFile(file.path())), "");
}

// The shipped data file at ORVANE_BUNDLED_DATA must pass with no finding, not even a warning.
TEST(CheckDataFile, FindsNothingInTheBundledFile)
{
    EXPECT_EQ(Describe(CheckDataFile(ORVANE_BUNDLED_DATA)), "");
}

TEST(CheckDataFile, AFileThatCannotBeOpenedIsOneError)
{
    // The temporary file's folder gives a path to a "none.dat" that this test never writes.
    const TempDataFile folder("");
    const std::vector<Finding> findings = CheckDataFile((folder.folder() / "none.dat").string());
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].line, 1);
    EXPECT_EQ(findings[0].severity, Severity::Error);
    EXPECT_NE(findings[0].message.find("file cannot be opened"), std::string::npos);
}

TEST(CheckDataFile, ATableThatDetailsDrawFromTooIsCheckedOnce)
{
    Lines lines = kTown;
    Set(lines, 48, "1d4");
    InsertAfter(lines, 58, {"[Details]", "not read", "1", "Wares,Shop,[Goods]"});
    const TempDataFile file(Text(lines));
    const std::vector<Finding> findings = CheckDataFile(file.path());
    ASSERT_EQ(findings.size(), 1u) << Describe(findings);
    EXPECT_EQ(findings[0].line, 48);
}

// A class section that no ward yields is read all the same when a detail draws from it.
TEST(CheckDataFile, AClassSectionThatADetailDrawsFromIsRead)
{
    Lines lines = kTown;
    InsertAfter(lines, 58,
                {"[CLASS Q]", "1d1", "1", "0,1,Odd", "[Details]", "not read", "1", "Look,*,[Look]",
                 "[Look]", "1d1", "1", "0,1,{[CLASS Q]}", "[CLASS R]", "1d1", "1", "0,1,Unread"});
    const TempDataFile file(Text(lines));
    EXPECT_EQ(Describe(CheckDataFile(file.path())),
              "town.dat:71: warning: no ward table yields the class of \"[CLASS R]\", so it is "
              "never read\n");
}

TEST(CheckDataFile, ListsFindingsByLineInTheCompilersForm)
{
    Lines lines = kTown;
    Set(lines, 44, "+1d6");
    Set(lines, 9, "KJKKK");
    const TempDataFile file(Text(lines));
    const std::vector<Finding> findings = CheckDataFile(file.path());
    ASSERT_EQ(findings.size(), 2u) << Describe(findings);
    // A finding is formatted as file name, line, severity and message, separated by colons.
    EXPECT_EQ(street::check::FormatFinding("town.dat", findings[0]),
              "town.dat:9: error: map row 2 of 9 has 5 letters, not 18: the blanks that fill it "
              "up are not map letters");
    EXPECT_EQ(findings[1].line, 44);
    EXPECT_TRUE(street::check::HasError(findings));
    // A list with only a warning holds no error; the braces give a Finding its line, severity and
    // message in that order.
    EXPECT_FALSE(street::check::HasError({{3, Severity::Warning, "w"}}));
}

} // namespace
