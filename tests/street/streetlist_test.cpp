#include "street/streetlist.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using street::BuildingRecord;
using street::TextEncoding;

struct StreetListCase {
    std::string name;
    std::string wardCaption;
    std::vector<BuildingRecord> records;
    TextEncoding encoding;
    std::string expected;
};

// BuildingRecord holds Location first; the file writes Type first.
BuildingRecord Building(std::string type, std::string location, std::string description,
                        std::string notes = {})
{
    return {std::move(location), std::move(type), std::move(description), std::move(notes)};
}

class StreetListFormat : public testing::TestWithParam<StreetListCase> {};

TEST_P(StreetListFormat, WritesTheExactBytes)
{
    const StreetListCase &c = GetParam();
    EXPECT_EQ(street::FormatStreetList(c.wardCaption, c.records, c.encoding), c.expected);
}

const StreetListCase kCases[] = {
    {"WorkedExample",
     "Dock Ward",
     {Building("Inn", "DC", "Large Clean"), Building("Shop", "KF", "Small Dirty", "Sells rope")},
     TextEncoding::Windows1252,
     "Dock Ward\r\n"
     "\"Inn\",\"DC\",\"Large Clean\",\"\"\r\n"
     "\"Shop\",\"KF\",\"Small Dirty\",\"Sells rope\"\r\n"},
    {"EmptyStreetIsTheWardLineAlone", "Dock Ward", {}, TextEncoding::Windows1252, "Dock Ward\r\n"},
    {"QuotesInTextsAreDoubledAndLineBreaksWrittenAsCrLf",
     "Dock Ward",
     {Building("Shop", "KF", "Small \"Dirty\"", "Sells rope\r\nAsk for \"Old Tom\"\nat dusk")},
     TextEncoding::Windows1252,
     "Dock Ward\r\n"
     "\"Shop\",\"KF\",\"Small \"\"Dirty\"\"\",\"Sells rope\r\nAsk for \"\"Old Tom\"\"\r\nat "
     "dusk\"\r\n"},
    {"WardCaptionIsWrittenBare",
     "Dock, \"Old\" Ward",
     {},
     TextEncoding::Windows1252,
     "Dock, \"Old\" Ward\r\n"},
    {"NeverFilledEntryGivesFourEmptyFields",
     "Dock Ward",
     {Building("Inn", "DC", "Large Clean"), BuildingRecord{}},
     TextEncoding::Windows1252,
     "Dock Ward\r\n\"Inn\",\"DC\",\"Large Clean\",\"\"\r\n\"\",\"\",\"\",\"\"\r\n"},
    {"UnplacedBuildingKeepsTwoBlanks",
     "Dock Ward",
     {Building("Inn", "  ", "Large Clean")},
     TextEncoding::Windows1252,
     "Dock Ward\r\n\"Inn\",\"  \",\"Large Clean\",\"\"\r\n"},
    {"Windows1252OneBytePerCharacter",
     "F\u00eate Ward",
     {Building("Caf\u00e9", "DC", "Smells of \u03a9", "\u00a38")},
     TextEncoding::Windows1252,
     "F\xeate Ward\r\n\"Caf\xe9\",\"DC\",\"Smells of ?\",\"\xa3"
     "8\"\r\n"},
    {"DetailsGiveEveryRecordAFifthFieldOfLabelledLines",
     "Dock Ward",
     {BuildingRecord{"DC", "Inn", "Large", "", {{"Owner", "Ada \"Eel\" Bell"}, {"Rumour", "a, b"}}},
      Building("Shop", "KF", "Small", "Rope")},
     TextEncoding::Windows1252,
     "Dock Ward\r\n"
     "\"Inn\",\"DC\",\"Large\",\"\",\"Owner: Ada \"\"Eel\"\" Bell\r\nRumour: a, b\"\r\n"
     "\"Shop\",\"KF\",\"Small\",\"Rope\",\"\"\r\n"},
    {"Utf8TextsKeptAsTheyAre",
     "F\u00eate Ward",
     {Building("Caf\u00e9", "DC", "Smells of \u03a9")},
     TextEncoding::Utf8,
     "F\u00eate Ward\r\n\"Caf\u00e9\",\"DC\",\"Smells of \u03a9\",\"\"\r\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, StreetListFormat, testing::ValuesIn(kCases),
                         [](const auto &info) { return info.param.name; });

} // namespace
