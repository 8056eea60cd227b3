#include "street/datafilereader.h"
#include "street/failure.h"
#include "street/streetdatareader.h"
#include "tests/support/street/temp_data_file.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using street::StreetDataLines;
using street_data_test::TempDataFile;

using Noted = std::vector<std::pair<std::string, int>>; // a text and the line it stood on

struct Reading {
    Noted names;
    Noted rows;
    StreetDataLines lines;
    std::string failure; // empty when the reading went through
    int stopLine = 0;
};

Reading Read(const std::string &content)
{
    const TempDataFile file(content);
    street::DataFileReader reader(file.path());
    Reading reading;
    street::StreetDataSink sink;
    sink.wardName = [&](int ward, const std::string &name, int line) {
        EXPECT_EQ(ward, static_cast<int>(reading.names.size()));
        reading.names.emplace_back(name, line);
    };
    sink.mapRow = [&](int row, const std::string &text, int line) {
        EXPECT_EQ(row, static_cast<int>(reading.rows.size()));
        reading.rows.emplace_back(text, line);
    };
    try {
        street::ReadStreetData(reader, sink, &reading.lines);
    } catch (const street::Failure &failure) {
        reading.failure = failure.description();
    }
    reading.stopLine = reader.lineNumber();
    return reading;
}

const std::string kMapRows = "AB\nKJK\nC\nD\nE\nF\nG\nH\nI\n";

TEST(ReadStreetData, GivesEveryNameAndMapRowWithItsLine)
{
    const Reading reading = Read("title\n[WardNames]\nskipped\n2\nHarbour\nHill\nfree text\n"
                                 "[City Map]\n" +
                                 kMapRows + "after the map\n");
    EXPECT_EQ(reading.failure, "");
    EXPECT_EQ(reading.names, (Noted{{"Harbour", 5}, {"Hill", 6}}));
    ASSERT_EQ(reading.rows.size(), 9u);
    EXPECT_EQ(reading.rows[0], (std::pair<std::string, int>{"AB", 9}));
    EXPECT_EQ(reading.rows[8], (std::pair<std::string, int>{"I", 17}));
    EXPECT_EQ(reading.lines.wardNamesLine, 2);
    EXPECT_EQ(reading.lines.countLine, 4);
    EXPECT_EQ(reading.lines.names, 2);
    EXPECT_EQ(reading.lines.nameLines, (std::vector{5, 6}));
    EXPECT_EQ(reading.lines.cityMapLine, 8);
    EXPECT_EQ(reading.lines.mapLines.back(), 17);
    EXPECT_EQ(reading.stopLine, 17) << "reads no further than the last map row";
}

// The last name may itself be the map's header: the search starts with the line just read.
TEST(ReadStreetData, FindsTheMapFromTheLastNameOn)
{
    const Reading reading = Read("[WardNames]\nx\n1\n[City Map]\n" + kMapRows);
    EXPECT_EQ(reading.failure, "");
    EXPECT_EQ(reading.names, (Noted{{"[City Map]", 4}}));
    EXPECT_EQ(reading.lines.cityMapLine, 4);
    EXPECT_EQ(reading.rows.front().second, 5);
}

// What was read before a failure has been handed on, and the lines say where the reading stopped.
TEST(ReadStreetData, AFailureLeavesWhatWasReadBeforeIt)
{
    const Reading names = Read("[WardNames]\nx\n3\nHarbour\nHill\n");
    EXPECT_EQ(names.failure, "end of file reached in \"[WardNames]\" of city.dat after line 5, "
                             "2 of 3 names read");
    EXPECT_EQ(names.names, (Noted{{"Harbour", 4}, {"Hill", 5}}));
    EXPECT_EQ(names.lines.names, 3);
    EXPECT_EQ(names.lines.cityMapLine, 0);

    const Reading map = Read("[WardNames]\nx\n1\nHarbour\n[City Map]\nAB\nKJK\n");
    EXPECT_EQ(
        map.failure,
        "end of file reached in \"[City Map]\" of city.dat after line 7, 2 of 9 map rows read");
    EXPECT_EQ(map.rows, (Noted{{"AB", 6}, {"KJK", 7}}));
    EXPECT_EQ(map.lines.mapLines, (std::vector{6, 7}));
    EXPECT_EQ(map.stopLine, 7);
}

} // namespace
