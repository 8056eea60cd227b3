// The tool's JSON is written by hand: Qt's JSON documents, which it was built with before, read it
// and write it back byte for byte, whatever the texts hold.
#include "tools/street/streetjson.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <sstream>

namespace {

// One parameter row: the name becomes the test's suffix after spaces and hyphens turn into
// underscores, buildings and reports fill the street, and the seed may be absent, as in "nothing".
struct JsonCase {
    const char *name;
    std::vector<street::BuildingRecord> buildings;
    std::vector<std::string> reports;
    std::optional<std::uint32_t> seed;
};

class StreetJsonTest : public testing::TestWithParam<JsonCase> {};

// Fills every cell up to and including index kMapColumns and kMapRows with column * row % 19 - 1;
// for example column 4, row 5 gives 20 % 19 - 1 = 0, and column 0 is -1 all the way down.
street::CellGrid SomeMap()
{
    street::CellGrid cells{};
    for (int column = 0; column <= street::kMapColumns; ++column)
        for (int row = 0; row <= street::kMapRows; ++row)
            cells[column][row] = static_cast<std::int16_t>(column * row % 19 - 1); // -1 .. 17
    return cells;
}

// The pieces the writer hands over, joined.
std::string StreetJson(const StreetJsonInput &street, JsonLayout layout)
{
    std::ostringstream text;
    // The writer delivers its text through the callback in pieces, which are appended in the order
    // given.
    WriteStreetJson(street, layout, [&](std::string_view piece) { text << piece; });
    return text.str();
}

} // namespace

// Today's streets, without details, keep today's JSON: no "details" key at all.
TEST(StreetJsonDetails, AreListedForEveryBuildingOnlyWhenOneHasThem)
{
    const street::CellGrid cells = SomeMap();
    const std::vector<std::string> reports;
    std::vector<street::BuildingRecord> buildings{{"AB", "Inn", "Low.", ""},
                                                  {"CD", "Shop", "Brick.", ""}};
    // Each call writes and reparses the street, so the edit to buildings below is seen; a building
    // without the key yields Undefined.
    const auto detailLists = [&] {
        const QJsonDocument read = QJsonDocument::fromJson(QByteArray::fromStdString(
            StreetJson({"Quay", 0, 1, buildings, cells, reports}, JsonLayout::OneLine)));
        std::vector<QJsonValue> lists;
        for (const QJsonValue building : read.object().value("buildings").toArray())
            lists.push_back(building.toObject().value("details"));
        return lists;
    };
    // Neither building has details, so neither carries the key.
    EXPECT_EQ(detailLists(),
              (std::vector<QJsonValue>{QJsonValue::Undefined, QJsonValue::Undefined}));

    buildings[1].Details = {{"Owner", "Tam Rook"}, {"Rumour", "Owes the guild"}};
    const QJsonArray secondsDetails{QJsonObject{{"label", "Owner"}, {"text", "Tam Rook"}},
                                    QJsonObject{{"label", "Rumour"}, {"text", "Owes the guild"}}};
    // Once one building has details, the other gets an empty array instead of no key, and each
    // pair comes out as a label/text object in order.
    EXPECT_EQ(detailLists(), (std::vector<QJsonValue>{QJsonArray(), secondsDetails}));
}

TEST_P(StreetJsonTest, IsWhatQtWritesInBothLayouts)
{
    const JsonCase &test = GetParam();
    const street::CellGrid cells = SomeMap();
    // The quotes in the street name make every case exercise escaping.
    const StreetJsonInput street{"Saltreach \"Old\" Ward", 3,     test.seed,
                                 test.buildings,           cells, test.reports};
    // Each layout is paired with the Qt format its output must equal.
    for (const auto &[layout, qtFormat] :
         {std::pair{JsonLayout::Indented, QJsonDocument::Indented},
          std::pair{JsonLayout::OneLine, QJsonDocument::Compact}}) {
        const std::string written = StreetJson(street, layout);
        QJsonParseError error{};
        const QJsonDocument read =
            QJsonDocument::fromJson(QByteArray::fromStdString(written), &error);
        // Stops this layout on a parse failure and prints the text, since a rewrite of a failed
        // parse would prove nothing.
        ASSERT_EQ(error.error, QJsonParseError::NoError) << written;
        std::string rewritten = read.toJson(qtFormat).toStdString();
        // Qt's compact output has no final newline, while the one-line layout must end with one.
        if (layout == JsonLayout::OneLine)
            rewritten += "\n";
        EXPECT_EQ(written, rewritten);
    }
}

// Cases: an empty street with no seed, plain texts, escapes with control bytes and the largest
// 32-bit seed, bytes beyond ASCII with seed 0, and details.
INSTANTIATE_TEST_SUITE_P(
    Texts, StreetJsonTest,
    testing::Values(
        JsonCase{"nothing", {}, {}, std::nullopt},
        JsonCase{"plain",
                 {{"AB", "Inn", "Low and crooked.", ""}, {"CD", "Shop", "Brick below.", "Rope"}},
                 {"Error: overflow has occured."},
                 7},
        JsonCase{"escapes",
                 {{"  ", "Shop \"Best\" Goods", "Shop\\Stall\ttab\nline\r\b\f", "\x01\x1f\x7f"}},
                 {"a \"quoted\" report", "back\\slash"},
                 4294967295U},
        JsonCase{"beyond ASCII",
                 {{"EF", "caf\xc3\xa9", "\xe2\x82\xac 5", "\xf0\x9f\x8f\xb0"},
                  {"GH", "Windows-1252 \x93quoted\x94", "na\xefve", ""}},
                 {"caf\xe9"},
                 0},
        // One building with details gives every building the key, an empty list when it has none.
        JsonCase{"details",
                 {{"AB", "Inn", "Low.", "", {{"Owner", "Mira \"Gull\" Vey"}, {"", "caf\xe9"}}},
                  {"CD", "Shop", "Brick.", "Rope"}},
                 {},
                 7}),
    [](const testing::TestParamInfo<JsonCase> &info) {
        // gtest accepts only letters, digits and underscores in names, so "beyond ASCII" becomes
        // "beyond_ASCII".
        std::string name = info.param.name;
        for (char &c : name)
            if (c == ' ' || c == '-')
                c = '_';
        return name;
    });
