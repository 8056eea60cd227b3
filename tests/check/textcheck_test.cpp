#include "check/textcheck.h"

#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using street::check::LineRole;

struct RolesCase {
    const char *name;
    std::string bytes;
    std::map<int, LineRole> roles; // of the lines asked about
};

class LineRoles : public ::testing::TestWithParam<RolesCase> {};

// Every line is shown as the reader that takes it reads it: the street data's, the "[Details]"
// reader's (whose unread and count lines it names itself) and a table's.
TEST_P(LineRoles, AreWhatTheReadersTake)
{
    const street::check::TextCheck check = street::check::CheckText(GetParam().bytes, "city.dat");
    for (const auto &[line, role] : GetParam().roles) {
        SCOPED_TRACE("line " + std::to_string(line));
        const auto read = check.lines.find(line);
        ASSERT_NE(read, check.lines.end());
        EXPECT_EQ(read->second.role, role);
    }
}

const std::string kDetailed = "note\n[WardNames]\nskipped\n1\nHarbour\n[Details]\nfirst line\n1\n"
                              "Owner,*,[Owner]\n[Owner]\n1d1\n1\n0,1,Ann\n";

INSTANTIATE_TEST_SUITE_P(
    CheckText, LineRoles,
    ::testing::Values(
        RolesCase{"whole_file",
                  kDetailed,
                  {{2, LineRole::Header},
                   {3, LineRole::Skipped},
                   {4, LineRole::CountLine},
                   {5, LineRole::Text},
                   {6, LineRole::Header},
                   {7, LineRole::Skipped},
                   {8, LineRole::CountLine},
                   {9, LineRole::Row},
                   {10, LineRole::Header},
                   {11, LineRole::DiceLine},
                   {12, LineRole::CountLine},
                   {13, LineRole::DetailRow}}},
        // A body the file ends in: its lines are named as far as the reader got.
        RolesCase{"details_end_before_the_count",
                  "[Details]\nfirst line\n",
                  {{1, LineRole::Header}, {2, LineRole::Skipped}}},
        RolesCase{"details_end_before_a_row",
                  "[Details]\nfirst line\n2\nOwner,*,[Owner]\n",
                  {{1, LineRole::Header}, {2, LineRole::Skipped}, {3, LineRole::CountLine}}}),
    [](const auto &info) { return std::string(info.param.name); });

// A "[Details]" the file ends in gives no count line after the end, and a finding.
TEST(CheckText, NoLineIsTakenPastTheEndOfTheFile)
{
    const street::check::TextCheck check =
        street::check::CheckText("[Details]\nfirst line\n", "city.dat");
    EXPECT_FALSE(check.lines.contains(3));
    EXPECT_FALSE(check.findings.empty());
}

} // namespace
