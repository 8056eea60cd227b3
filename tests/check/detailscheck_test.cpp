/*
 * Tests CheckDetails on a small data file, kDetails, which each case breaks in one place and which
 * must then give exactly one finding. CheckedDetails joins the lines with CRLF and wraps them in a
 * DataText named city.dat. It runs only the details check on a CheckContext and renders the
 * findings as "LINE: severity: message" lines. Each case edits a copy of kDetails through Set
 * before its render is compared with the expected line. Two plain tests check that the sound file,
 * and a file whose "[Details]" header is renamed, give no finding at all.
 */
#include "check/detailscheck.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using street::check::CheckContext;
using street::check::Finding;
using Lines = std::vector<std::string>;

// The building types, the details and the tables they draw from, with no problem at all; the cases
// below break it on purpose. "Shop" takes in the type "Shop, Cooper".
const Lines kDetails = {
    "[Function]",                              // 1
    "1d2",                                     // 2
    "2",                                       // 3
    "0,1,Inn,\"Shop, Cooper\",Temple of Rain", // 4
    "2,2,Warehouse,Residence,Dwelling",        // 5
    "[Details]",                               // 6
    "not read",                                // 7
    "4",                                       // 8
    "Owner,*,[Owner]",                         // 9
    "Manner,Inn;Shop,[Manner]",                // 10
    "Rumour,*,[Rumour]",                       // 11
    "For sale,Shop;Warehouse,[Stock]",         // 12
    "[Owner]",                                 // 13
    "1d2",                                     // 14
    "2",                                       // 15
    "0,1,{[Name]} the {[Trade]}",              // 16
    "2,2,{[Name]} of {{the}} {1d6+1} Oaks",    // 17
    "[Name]",                                  // 18
    "1d1",                                     // 19
    "1",                                       // 20
    "0,1,Ama",                                 // 21
    "[Trade]",                                 // 22
    "1d1",                                     // 23
    "1",                                       // 24
    "0,1,cooper",                              // 25
    "[Manner]",                                // 26
    "1d1",                                     // 27
    "1",                                       // 28
    "0,1,gruff",                               // 29
    "[Rumour]",                                // 30
    "1d1",                                     // 31
    "1",                                       // 32
    "0,1,{Owner} is {Manner}",                 // 33
    "[Stock]",                                 // 34
    "1d1",                                     // 35
    "1",                                       // 36
    "0,1,rope",                                // 37
};

// The findings of the details check alone, one "LINE: severity: message" to a line.
std::string CheckedDetails(const Lines &lines)
{
    // Every line gets "\r\n", the last one too, so the check reads a file with Windows line ends.
    std::string text;
    for (const std::string &line : lines)
        text += line + "\r\n";
    // city.dat is the file name the messages quote, as the expected texts show.
    const street::DataText data(text, "city.dat");
    CheckContext context(data);
    street::check::CheckDetails(context);
    std::string found;
    // Any severity other than Error prints as a warning.
    for (const Finding &finding : context.findings)
        found += std::to_string(finding.line) +
                 (finding.severity == Finding::Severity::Error ? ": error: " : ": warning: ") +
                 finding.message + "\n";
    return found;
}

// Line numbers are 1-based, as the findings give them.
void Set(Lines &lines, int line, const std::string &text)
{
    lines.at(static_cast<std::size_t>(line - 1)) = text;
}

// The finding is the one expected line without its line end; the test adds the "\n".
struct DetailCase {
    const char *name;
    std::function<void(Lines &)> edit;
    const char *finding;
};

class DetailsCheckFinds : public ::testing::TestWithParam<DetailCase> {};

// The whole render is compared, so an edit that raised a second finding would fail too.
TEST_P(DetailsCheckFinds, TheOneProblemOnItsLine)
{
    Lines lines = kDetails;
    GetParam().edit(lines);
    EXPECT_EQ(CheckedDetails(lines), std::string(GetParam().finding) + "\n");
}

const DetailCase kCases[] = {
    {"detail_count_that_overflows", [](Lines &l) { Set(l, 8, "40000"); },
     "8: error: overflow of the detail count 40000 on line 8 of \"[Details]\" of city.dat"},
    {"label_used_twice", [](Lines &l) { Set(l, 11, "Owner,*,[Rumour]"); },
     "11: warning: a second detail labelled \"Owner\" (the first is on line 9): both are drawn "
     "from the same stream, and a redraw renews only the first"},
    {"type_that_no_function_text_yields",
     [](Lines &l) { Set(l, 10, "Manner,Inn;Smithy,[Manner]"); },
     "10: warning: no text of \"[Function]\" yields the type \"Smithy\" of the detail \"Manner\" "
     "(line 10), so no such building gets it"},
    {"line_with_no_type", [](Lines &l) { Set(l, 10, "Manner, ,[Manner]"); },
     "10: warning: the detail \"Manner\" (line 10) names no type, so no building gets it"},
    {"header_that_no_section_has", [](Lines &l) { Set(l, 12, "For sale,Shop;Warehouse,[Wares]"); },
     "12: error: no \"[Wares]\" section for the detail \"For sale\" (line 12): its draw reports "
     "an error and gives an empty text"},
    {"detail_table_with_rolls_no_row_reaches", [](Lines &l) { Set(l, 35, "1d4"); },
     "35: error: no row of [Stock] reaches the rolls 2 to 4 of \"1d4\" (62.50% of draws): the "
     "lookup reports an error"},
    {"table_form_naming_no_section", [](Lines &l) { Set(l, 17, "2,2,{[Names]} of Oaks"); },
     "17: error: \"{[Names]}\" in row 2 of [Owner] names no section: its draw reports an error "
     "and gives an empty text"},
    {"header_of_a_detail_in_other_case", [](Lines &l) { Set(l, 30, "[rumour]"); },
     "11: error: the detail \"Rumour\" (line 11) draws from [Rumour], which is never found; did "
     "you mean [rumour] (line 30)? Its draw reports an error and gives an empty text"},
    {"table_form_naming_a_mistyped_header", [](Lines &l) { Set(l, 22, "[Tarde]"); },
     "16: error: \"{[Trade]}\" in row 1 of [Owner] names [Trade], which is never found; did you "
     "mean [Tarde] (line 22)? Its draw reports an error and gives an empty text"},
    {"cycle_of_two_tables", [](Lines &l) { Set(l, 21, "0,1,Ama {[Owner]}"); },
     "21: warning: \"{[Owner]}\" in row 1 of [Name] closes a cycle of table draws ([Owner] to "
     "[Name] to [Owner]): a draw that goes round it stops 8 tables deep, its text cut short with "
     "\"…\""},
    {"table_that_draws_itself_twice", [](Lines &l) { Set(l, 25, "0,1,{[Trade]} {[Trade]}"); },
     "25: warning: \"{[Trade]}\" in row 1 of [Trade] closes a cycle of table draws ([Trade] to "
     "[Trade]): a draw that goes round it stops 8 tables deep, its text cut short with \"…\""},
    {"dice_form_that_fails", [](Lines &l) { Set(l, 17, "2,2,{+1d6} Oaks"); },
     "17: error: the dice expression \"{+1d6}\" in row 2 of [Owner] fails: invalid argument: a "
     "sign "
     "stands before the \"d\" in dice expression \"+1d6\""},
    {"dice_form_that_overflows", [](Lines &l) { Set(l, 17, "2,2,{1d6+32767} Oaks"); },
     "17: error: the dice expression \"{1d6+32767}\" in row 2 of [Owner] overflows on 91.67% of "
     "draws (a total outside -32768 to 32767)"},
    {"braces_around_no_label", [](Lines &l) { Set(l, 29, "0,1,{gruff}"); },
     "29: warning: \"{gruff}\" in row 1 of [Manner] is no table, dice or detail label, so it is "
     "kept as it stands"},
    {"brace_that_closes_nothing", [](Lines &l) { Set(l, 29, "0,1,gruff}"); },
     "29: warning: the brace \"}\" in row 1 of [Manner] opens or closes no form and is kept as it "
     "stands (\"{{\" or \"}}\" stands for one brace)"},
    {"label_of_a_later_detail", [](Lines &l) { Set(l, 33, "0,1,{Owner} sells {For sale}"); },
     "33: warning: \"{For sale}\" in row 1 of [Rumour] reads the detail \"For sale\" (line 12), "
     "which is not drawn before the detail \"Rumour\" (line 11) that draws this row, so it is kept "
     "as it stands"},
    {"label_of_the_detail_itself", [](Lines &l) { Set(l, 33, "0,1,{Rumour} again"); },
     "33: warning: \"{Rumour}\" in row 1 of [Rumour] reads the detail \"Rumour\" (line 11), which "
     "is not drawn before the detail \"Rumour\" (line 11) that draws this row, so it is kept as it "
     "stands"},
    // [Name] is drawn for "Owner" (line 9) and, here, for "Manner" (line 10): "{Owner}" is fine
    // for the second only.
    {"label_in_a_table_that_two_details_reach",
     [](Lines &l) {
         Set(l, 29, "0,1,{[Name]}");
         Set(l, 21, "0,1,{Owner}");
     },
     "21: warning: \"{Owner}\" in row 1 of [Name] reads the detail \"Owner\" (line 9), which is "
     "not drawn before the detail \"Owner\" (line 9) that draws this row, so it is kept as it "
     "stands"},
};

// The case name becomes the gtest parameter name, so each name must be a valid test name.
INSTANTIATE_TEST_SUITE_P(BrokenDetails, DetailsCheckFinds, ::testing::ValuesIn(kCases),
                         [](const auto &info) { return std::string(info.param.name); });

// The unedited kDetails is the baseline every case relies on. Any finding here would appear in
// every case's render as well.
TEST(CheckDetails, FindsNothingInSoundDetails)
{
    EXPECT_EQ(CheckedDetails(kDetails), "");
}

TEST(CheckDetails, FindsNothingWithoutDetails)
{
    Lines lines = kDetails;
    // With the header renamed the file holds no "[Details]", so the check has no details to
    // follow.
    Set(lines, 6, "[No Details]");
    Set(lines, 35, "+1d6"); // a table that only details would draw from goes unchecked
    EXPECT_EQ(CheckedDetails(lines), "");
}

} // namespace
