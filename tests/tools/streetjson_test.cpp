// The tool's JSON is written by hand: Qt's JSON documents, which it was built with before, read it
// and write it back byte for byte, whatever the texts hold.
#include "tools/street/streetjson.h"

#include <QByteArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

struct JsonCase {
    const char *name;
    std::vector<street::BuildingRecord> buildings;
    std::vector<std::string> reports;
    std::optional<std::uint32_t> seed;
};

class StreetJsonTest : public testing::TestWithParam<JsonCase> {};

street::CellGrid SomeMap()
{
    street::CellGrid cells{};
    for (int column = 0; column <= street::kMapColumns; ++column)
        for (int row = 0; row <= street::kMapRows; ++row)
            cells[column][row] = static_cast<std::int16_t>(column * row % 19 - 1); // -1 .. 17
    return cells;
}

} // namespace

TEST_P(StreetJsonTest, IsWhatQtWritesInBothLayouts)
{
    const JsonCase &test = GetParam();
    const street::CellGrid cells = SomeMap();
    const StreetJsonInput street{"Saltreach \"Old\" Ward", 3,     test.seed,
                                 test.buildings,           cells, test.reports};
    for (const auto &[layout, qtFormat] :
         {std::pair{JsonLayout::Indented, QJsonDocument::Indented},
          std::pair{JsonLayout::OneLine, QJsonDocument::Compact}}) {
        const std::string written = StreetJson(street, layout);
        QJsonParseError error{};
        const QJsonDocument read =
            QJsonDocument::fromJson(QByteArray::fromStdString(written), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << written;
        std::string rewritten = read.toJson(qtFormat).toStdString();
        if (layout == JsonLayout::OneLine)
            rewritten += "\n";
        EXPECT_EQ(written, rewritten);
    }
}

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
                 0}),
    [](const testing::TestParamInfo<JsonCase> &info) {
        std::string name = info.param.name;
        for (char &c : name)
            if (c == ' ' || c == '-')
                c = '_';
        return name;
    });
