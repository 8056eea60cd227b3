/*
 * Tests a line reader over data files, reading each content from a temporary file on disk and from
 * the same bytes held in memory, and requiring identical lines, line numbers and file names from
 * both. Line splitting is checked on CR LF, LF, mixed and missing final line ends, lone CRs and
 * NUL bytes. It is also checked on lines far larger than a read block and on a CR LF pair split
 * across a block boundary. Searching past an exactly equal line is checked from the file, from
 * memory and from the place an index of bracket lines gives. Further tests cover the UTF-8 check
 * over the whole file, refusal of paths that are not regular files, and naming files by their last
 * path part.
 */
#include "street/datafilereader.h"
#include "street/describe.h"
#include "street/failure.h"
#include "tests/support/street/refused_paths.h"
#include "tests/support/street/temp_data_file.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using street::DataFileReader;
using street::Failure;
using street::FailureKind;
using street_data_test::TempDataFile;

// Reads every remaining line and checks after each one that lineNumber equals the count read so
// far, so numbering starts at 0 and rises by one per line, empty lines included.
std::vector<std::string> LinesOf(DataFileReader &reader)
{
    std::vector<std::string> lines;
    std::string line;
    while (reader.readLine(line)) {
        lines.push_back(line);
        EXPECT_EQ(reader.lineNumber(), static_cast<int>(lines.size()));
    }
    return lines;
}

// The lines of a file with `content`, read from the file and, the same, from its bytes in memory.
std::vector<std::string> AllLines(const std::string &content)
{
    const TempDataFile file(content);
    DataFileReader reader(file.path());
    const std::vector<std::string> lines = LinesOf(reader);
    // ReadAll must give back the file's bytes unchanged, line ends included, so the in-memory
    // reader sees exactly what the file reader saw.
    const std::string bytes = DataFileReader::ReadAll(file.path());
    EXPECT_EQ(bytes, content);
    // The path serves here only as the reader's name; its lines and fileName must match those of
    // the file reader.
    DataFileReader inMemory(bytes, file.path());
    EXPECT_EQ(LinesOf(inMemory), lines);
    EXPECT_EQ(inMemory.fileName(), reader.fileName());
    return lines;
}

// One content and the lines expected from it; name becomes the suffix of the instantiated test's
// name.
struct LinesCase {
    std::string name;
    std::string content;
    std::vector<std::string> lines;
};

class DataFileLines : public ::testing::TestWithParam<LinesCase> {};

TEST_P(DataFileLines, SplitsAtLineEndsWithoutKeepingThem)
{
    EXPECT_EQ(AllLines(GetParam().content), GetParam().lines);
}

// Only CR LF or LF ends a line, and a CR not followed by LF stays in the text: in LoneCrStays the
// bytes a, CR, b, CR, CR, LF make the single line a CR b CR. Content ending in a line end gives no
// trailing empty line, and empty content gives no line at all.
INSTANTIATE_TEST_SUITE_P(
    Contents, DataFileLines,
    ::testing::Values(LinesCase{"CrLf", "a\r\nb\r\n", {"a", "b"}},
                      LinesCase{"Lf", "a\nb\n", {"a", "b"}},
                      LinesCase{"Mixed", "a\r\nb\nc\r\n", {"a", "b", "c"}},
                      LinesCase{"NoFinalLineEnd", "a\r\nlast", {"a", "last"}},
                      LinesCase{"Empty", "", {}},
                      LinesCase{"EmptyLines", "\r\n\n\r\n", {"", "", ""}},
                      LinesCase{"LoneCrStays", "a\rb\r\r\n", {"a\rb\r"}},
                      LinesCase{"NulBytes", std::string("x\0y\n", 4), {std::string("x\0y", 3)}}),
    [](const auto &info) { return info.param.name; });

TEST(DataFileReader, LongLinesAcrossManyBlocksKeepEveryByteAndTheirCrLf)
{
    // 50 MiB of x spans many read blocks, so the line is built from many pieces and must come back
    // byte for byte, without its CR LF.
    const std::string longLine(50 * 1024 * 1024, 'x');
    const std::vector<std::string> lines = AllLines("[Goods]\r\n" + longLine + "\r\nend");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], longLine);
    EXPECT_EQ(lines[2], "end");
}

TEST(DataFileReader, CrLfSplitAtABlockBoundaryIsOneLineEnd)
{
    const std::string first(64 * 1024 - 1,
                            'a'); // the CR ends the first block, the LF opens the next
    // Passing requires the a's to come back without their CR, and no empty line between them and
    // b.
    EXPECT_EQ(AllLines(first + "\r\nb\r\n"), (std::vector<std::string>{first, "b"}));
}

// found says whether skipPastLine succeeds; lineNumber is the header's own line when it is found,
// otherwise the count of all lines in the content, as in Empty with 0.
struct SkipCase {
    std::string name;
    std::string content;
    bool found;
    int lineNumber; // after the search
};

class DataFileSkip : public ::testing::TestWithParam<SkipCase> {};

TEST_P(DataFileSkip, FindsOnlyAnExactlyEqualLine)
{
    const TempDataFile file(GetParam().content);
    // From the file, from its bytes in memory (where the whole file is one buffer), and from the
    // place an index of its "[" lines gives.
    DataFileReader fromFile(file.path());
    DataFileReader inMemory(GetParam().content, file.path());
    const auto index = street::IndexBracketLines(GetParam().content);
    const auto indexed = index.find("[Goods]");
    ASSERT_EQ(indexed != index.end(), GetParam().found);
    // Both readers run the same search and must agree on the result, the line number and the line
    // that follows.
    for (DataFileReader *reader : {&fromFile, &inMemory}) {
        EXPECT_EQ(reader->skipPastLine("[Goods]"), GetParam().found);
        EXPECT_EQ(reader->lineNumber(), GetParam().lineNumber);
        if (GetParam().found) {
            std::string next;
            ASSERT_TRUE(reader->readLine(next));
            EXPECT_EQ(next, "after");
        }
    }
    if (GetParam().found) {
        // A reader started on the bytes after the header and given the header's number counts on
        // from it, so its first line, after, is numbered one more.
        DataFileReader placed(std::string_view(GetParam().content).substr(indexed->second.next),
                              file.path(), indexed->second.number);
        EXPECT_EQ(placed.lineNumber(), GetParam().lineNumber);
        std::string next;
        ASSERT_TRUE(placed.readLine(next));
        EXPECT_EQ(next, "after");
        EXPECT_EQ(placed.lineNumber(), GetParam().lineNumber + 1);
    }
}

// A match needs the whole line to equal [Goods]: a blank, another case, a second CR, a longer
// line, text before it, or a lone CR joining two headers into one line all miss. In SplitHeader,
// 65532 x's and the LF put [Goods] at offset 65533, across the 65536 boundary; in SplitBeforeCr,
// 65528 + 1 + 7 bytes end exactly at 65536, so the CR opens the next block.
INSTANTIATE_TEST_SUITE_P(
    Contents, DataFileSkip,
    ::testing::Values(
        SkipCase{"CrLf", "x\r\n[Goods]\r\nafter\r\n", true, 2},
        SkipCase{"Lf", "[Goods]\nafter", true, 1},
        SkipCase{"FirstOfTwo", "[Goods]\r\nafter\r\n[Goods]\r\nlater", true, 1},
        SkipCase{"TrailingBlank", "[Goods] \r\nafter\r\n", false, 2},
        SkipCase{"LeadingBlank", " [Goods]\r\nafter\r\n", false, 2},
        SkipCase{"OtherCase", "[goods]\r\nafter\r\n", false, 2},
        SkipCase{"TwoCarriageReturns", "[Goods]\r\r\nafter\r\n", false, 2},
        SkipCase{"LongerLine", "[Goods]x\r\n[Goods]xy\r\n[Goods]\r\nafter", true, 3},
        SkipCase{"InsideLines", "x[Goods]\r\ny[Goods]\n[Goods]\r\nafter", true, 3},
        SkipCase{"CrOnly", "[Goods]\r[Goods]\nafter", false, 2}, SkipCase{"Empty", "", false, 0},
        // The line split between two blocks of the read (of 16 KiB, so one starts at 64 KiB):
        // in the middle of the header, and between the header and its CR.
        SkipCase{"SplitHeader", std::string(64 * 1024 - 4, 'x') + "\n[Goods]\r\nafter", true, 2},
        SkipCase{"SplitBeforeCr", std::string(64 * 1024 - 8, 'x') + "\n[Goods]\r\nafter", true, 2},
        SkipCase{"SplitLongerLine",
                 std::string(64 * 1024 - 8, 'x') + "\n[Goods]\rx\n[Goods]\nafter", true, 3}),
    [](const auto &info) { return info.param.name; });

TEST(DataFileReader, SkippingAHugeLineDoesNotHoldIt)
{
    const TempDataFile file(std::string(20 * 1024 * 1024, '[') + "\n[Goods]\nafter\n");
    DataFileReader reader(file.path());
    EXPECT_TRUE(reader.skipPastLine("[Goods]"));
    EXPECT_EQ(reader.lineNumber(), 2);
}

TEST(DataFileReader, Utf8CheckCoversTheWholeFile)
{
    const TempDataFile utf8("caf\xc3\xa9\r\n" + std::string(100000, 'a') + "\xe2\x82\xac\r\n");
    DataFileReader valid(utf8.path(), DataFileReader::Utf8Check::On);
    // isValidUtf8 is read only after skipToEnd, so the verdict covers every byte, skipped ones
    // included.
    valid.skipToEnd();
    EXPECT_TRUE(valid.isValidUtf8());

    // The broken byte stands far behind the first line; only reading to the end finds it.
    const TempDataFile latin("caf\xc3\xa9\r\n" + std::string(200000, 'a') + "caf\xe9\r\n");
    DataFileReader invalid(latin.path(), DataFileReader::Utf8Check::On);
    std::string line;
    // Reading the first, valid line alone must not settle the verdict.
    ASSERT_TRUE(invalid.readLine(line));
    invalid.skipToEnd();
    EXPECT_FALSE(invalid.isValidUtf8());
}

class DataFileRefused : public ::testing::TestWithParam<street::testing::RefusedPath> {};

TEST_P(DataFileRefused, RefusesAtOnceWithAClearReason)
{
    // The lambda only constructs the reader, so the refusal must come from the constructor, before
    // any line is read.
    street::testing::ExpectRefused(GetParam(), "pipe.dat",
                                   [](const std::string &path) { DataFileReader reader(path); });
}

INSTANTIATE_TEST_SUITE_P(Paths, DataFileRefused,
                         ::testing::ValuesIn(street::testing::NotRegularFiles()),
                         street::testing::RefusedPathName);

TEST(DataFileReader, FailuresNameTheFileByItsLastPart)
{
    // FileNameOf keeps what follows the last slash, so a doubled slash changes nothing.
    EXPECT_EQ(street::FileNameOf("/home/gm/city.dat"), "city.dat");
    EXPECT_EQ(street::FileNameOf("town//harbour.dat"), "harbour.dat");
    EXPECT_EQ(street::FileNameOf("city.dat"), "city.dat");
    EXPECT_EQ(street::FileNameOf("/home/gm/"), "/home/gm/"); // no last part: the whole path
}

} // namespace
