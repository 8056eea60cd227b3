#include "street/failure.h"
#include "street/streetlistreader.h"
#include "tests/support/street/refused_paths.h"
#include "tests/support/street/street_data_fixture.h"
#include "tests/support/street/temp_data_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using street::BuildingRecord;
using street::Failure;
using street::FailureKind;
using street::ReadStreetList;
using street::StreetList;
using street::TextEncoding;
using street_data_test::TempDataFile;
using namespace std::string_literals;

// BuildingRecord holds Location first; the file writes Type first.
BuildingRecord Building(std::string type, std::string location, std::string description,
                        std::string notes = {})
{
    return {std::move(location), std::move(type), std::move(description), std::move(notes)};
}

struct GoodListCase {
    std::string name;
    std::string bytes;
    StreetList expected;
};

class StreetListRead : public ::testing::TestWithParam<GoodListCase> {};

TEST_P(StreetListRead, GivesTheCaptionRecordsAndEncoding)
{
    const TempDataFile file(GetParam().bytes, "street.csv");
    const StreetList list = ReadStreetList(file.path());
    EXPECT_EQ(list.wardCaption, GetParam().expected.wardCaption);
    EXPECT_EQ(list.records, GetParam().expected.records);
    EXPECT_EQ(list.encoding, GetParam().expected.encoding);
}

const GoodListCase kGoodLists[] = {
    {"AsSaveWritesIt",
     "Dock Ward\r\n"
     "\"Inn\",\"DC\",\"Large Clean\",\"\"\r\n"
     "\"Shop \"\"Best\"\"\",\"KF\",\"Small, Dirty\",\"Sells \"\"rope\"\"\r\nand tar\"\r\n"
     "\"Temple\",\"  \",\"Grand\",\"\"\r\n"
     "\"\",\"\",\"\",\"\"\r\n",
     {"Dock Ward",
      {Building("Inn", "DC", "Large Clean"),
       Building("Shop \"Best\"", "KF", "Small, Dirty", "Sells \"rope\"\nand tar"),
       Building("Temple", "  ", "Grand"), BuildingRecord{}},
      TextEncoding::Utf8}},
    {"CaptionAloneIsAnEmptyStreet", "Dock Ward\r\n", {"Dock Ward", {}, TextEncoding::Utf8}},
    {"LastLineEndMayBeMissing",
     "Dock Ward\r\n\"Inn\",\"DC\",\"Large\",\"x\"",
     {"Dock Ward", {Building("Inn", "DC", "Large", "x")}, TextEncoding::Utf8}},
    {"LineFeedsAlone",
     "Dock Ward\n\"Inn\",\"DC\",\"Large\",\"a\nb\"\n\"Shop\",\"KF\",\"Small\",\"\"\n",
     {"Dock Ward",
      {Building("Inn", "DC", "Large", "a\nb"), Building("Shop", "KF", "Small")},
      TextEncoding::Utf8}},
    {"CarriageReturnsBeforeALineBreakAreDropped",
     "Dock Ward\r\n\"Inn\",\"DC\",\"Large\",\"a\r\r\nb\rc\"\r\n",
     {"Dock Ward", {Building("Inn", "DC", "Large", "a\nb\rc")}, TextEncoding::Utf8}},
    {"QuotesNotDoubled",
     "Dock Ward\r\n"
     "\"Shop \"Best\" Goods\",\"KF\",\"say \"hi\"\",\"Ask for \"Old Tom\"\"\r\n"
     "\"Inn\",\"DC\",\"a \"\" b\",\"\"a\" at the start\"\r\n",
     {"Dock Ward",
      {Building("Shop \"Best\" Goods", "KF", "say \"hi\"", "Ask for \"Old Tom\""),
       Building("Inn", "DC", "a \" b", "\"a\" at the start")},
      TextEncoding::Utf8}},
    {"DoubledQuotesBeforeTheFieldEnds",
     "Dock Ward\r\n\"a\"\",\"\"b\",\"DC\",\"x\"\"\"\"\",\"\"\"\"\"\"\r\n",
     {"Dock Ward", {Building("a\",\"b", "DC", "x\"\"", "\"\"")}, TextEncoding::Utf8}},
    {"Windows1252",
     "F\xeate Ward\r\n\"Caf\xe9\",\"DC\",\"\x80 8\",\"\x93hi\x94\"\r\n",
     {"F\u00eate Ward",
      {Building("Caf\u00e9", "DC", "\u20ac 8", "\u201chi\u201d")},
      TextEncoding::Windows1252}},
    {"FifthFieldHoldsTheDetails",
     "Dock Ward\r\n"
     "\"Inn\",\"DC\",\"Large\",\"\",\"Owner: Ada \"\"Eel\"\" Bell\r\nRumour: a: b, c\"\r\n"
     "\"Shop\",\"KF\",\"Small\",\"Rope\",\"\"\r\n"
     "\"Temple\",\"AA\",\"Grand\",\"\"\r\n",
     {"Dock Ward",
      {BuildingRecord{
           "DC", "Inn", "Large", "", {{"Owner", "Ada \"Eel\" Bell"}, {"Rumour", "a: b, c"}}},
       Building("Shop", "KF", "Small", "Rope"), Building("Temple", "AA", "Grand")},
      TextEncoding::Utf8}},
    {"Utf8BeyondAscii",
     "F\u00eate Ward\r\n\"Caf\u00e9\",\"DC\",\"\u03a9\",\"\"\r\n",
     {"F\u00eate Ward", {Building("Caf\u00e9", "DC", "\u03a9")}, TextEncoding::Utf8}},
};

INSTANTIATE_TEST_SUITE_P(Files, StreetListRead, ::testing::ValuesIn(kGoodLists),
                         [](const auto &info) { return info.param.name; });

TEST(StreetListRead, ThirtyRecordsAreTheMost)
{
    std::string bytes = "Dock Ward\r\n";
    for (int index = 0; index < street::kMostBuildings; ++index)
        bytes += "\"Inn\",\"" + street::LocationCode(index % 18, index / 18) + "\",\"x\",\"\"\r\n";
    const TempDataFile file(bytes, "street.csv");
    EXPECT_EQ(ReadStreetList(file.path()).records.size(), 30u);
}

struct BadListCase {
    std::string name;
    std::string bytes;
    FailureKind kind;
    std::string says; // a part of the description, with the file's name and the line
};

class StreetListRefused : public ::testing::TestWithParam<BadListCase> {};

TEST_P(StreetListRefused, NamesTheFileAndLine)
{
    const TempDataFile file(GetParam().bytes, "street.csv");
    try {
        const StreetList list = ReadStreetList(file.path());
        FAIL() << "read " << list.records.size() << " records";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.kind(), GetParam().kind) << failure.description();
        EXPECT_NE(failure.description().find(GetParam().says), std::string::npos)
            << failure.description();
    }
}

std::string ThirtyOneRecords()
{
    std::string bytes = "Dock Ward\r\n";
    for (int index = 0; index <= street::kMostBuildings; ++index)
        bytes += "\"Inn\",\"  \",\"x\",\"\"\r\n";
    return bytes;
}

const BadListCase kBadLists[] = {
    {"Empty", "", FailureKind::EndOfFile, "street.csv before line 1"},
    {"BlankCaption", "\r\n\"Inn\",\"DC\",\"x\",\"\"\r\n", FailureKind::InvalidArgument,
     "line 1 of street.csv holds no ward caption"},
    {"NoCaptionLine", "\"Inn\",\"DC\",\"x\",\"\"\r\n\"Shop\",\"KF\",\"y\",\"\"\r\n",
     FailureKind::InvalidArgument, "line 1 of street.csv is a building record"},
    {"LocationBeyondTheColumns", "W\r\n\"Inn\",\"DC\",\"x\",\"\"\r\n\"Inn\",\"SA\",\"x\",\"\"\r\n",
     FailureKind::InvalidArgument, "\"SA\" on line 3 of street.csv"},
    {"LocationBeyondTheRows", "W\r\n\"Inn\",\"AJ\",\"x\",\"\"\r\n", FailureKind::InvalidArgument,
     "\"AJ\" on line 2 of street.csv"},
    {"LocationInSmallLetters", "W\r\n\"Inn\",\"dc\",\"x\",\"\"\r\n", FailureKind::InvalidArgument,
     "\"dc\" on line 2"},
    {"LocationOneBlank", "W\r\n\"Inn\",\" \",\"x\",\"\"\r\n", FailureKind::InvalidArgument,
     "\" \" on line 2"},
    {"LocationThreeLetters", "W\r\n\"Inn\",\"DCA\",\"x\",\"\"\r\n", FailureKind::InvalidArgument,
     "\"DCA\" on line 2"},
    {"TwoBuildingsOnOneCell",
     "W\r\n\"Inn\",\"DC\",\"x\",\"a\r\nb\"\r\n\"Shop\",\"KF\",\"y\",\"\"\r\n\"Inn\",\"DC\",\"z\","
     "\"\"\r\n",
     FailureKind::InvalidArgument,
     "line 5 of street.csv puts a second building on \"DC\", after line 2"},
    {"ThirtyOneRecords", ThirtyOneRecords(), FailureKind::SubscriptOutOfRange,
     "line 32 of street.csv starts building 31"},
    {"ThreeFieldsBeforeAGoodRecord", "W\r\n\"Inn\",\"DC\",\"x\"\r\n\"Shop\",\"KF\",\"y\",\"\"\r\n",
     FailureKind::InvalidArgument,
     "line 2 of street.csv is no building record of four or five quoted fields"},
    {"SixFields", "W\r\n\"Inn\",\"DC\",\"x\",\"\",\"\",\"\"\r\n", FailureKind::InvalidArgument,
     "line 2 of street.csv is no building record"},
    {"FieldsNotQuoted", "W\r\nInn,DC,x,\r\n", FailureKind::InvalidArgument,
     "line 2 of street.csv is no building record"},
    {"QuoteNeverClosed", "W\r\n\"Inn\",\"DC\",\"x\",\"never closed\r\n",
     FailureKind::InvalidArgument, "line 2 of street.csv is no building record"},
    {"BlankLine", "W\r\n\"Inn\",\"DC\",\"x\",\"\"\r\n\r\n\"Inn\",\"KF\",\"x\",\"\"\r\n",
     FailureKind::InvalidArgument, "line 3 of street.csv is no building record"},
    {"NulByte", "W\r\n\"Inn\",\"DC\",\"x\",\"\"\r\n\"In\0n\",\"KF\",\"x\",\"\"\r\n"s,
     FailureKind::InvalidArgument, "line 3 of street.csv holds a NUL byte"},
    {"ControlByteInCaption", "W\x01\x02\r\n", FailureKind::InvalidArgument,
     "line 1 of street.csv holds the control byte 0x01"},
    {"ControlByteOutsideQuotes", "W\r\n\"Inn\",\"DC\",\"x\",\"\"\x1a\r\n",
     FailureKind::InvalidArgument, "line 2 of street.csv holds the control byte 0x1A"},
};

INSTANTIATE_TEST_SUITE_P(Files, StreetListRefused, ::testing::ValuesIn(kBadLists),
                         [](const auto &info) { return info.param.name; });

class StreetListPathRefused : public ::testing::TestWithParam<street::testing::RefusedPath> {};

// Only regular files of a sane size are read.
TEST_P(StreetListPathRefused, RefusesAtOnce)
{
    street::testing::ExpectRefused(GetParam(), "street.csv",
                                   [](const std::string &path) { ReadStreetList(path); });
}

INSTANTIATE_TEST_SUITE_P(Paths, StreetListPathRefused,
                         ::testing::ValuesIn(street::testing::NotRegularFiles(
                             {{"HundredMebibytes", "large", "more than 1 MiB"}})),
                         street::testing::RefusedPathName);

} // namespace
