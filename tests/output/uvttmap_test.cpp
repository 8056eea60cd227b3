#include "output/numberedmap.h"
#include "output/scaledmap.h"
#include "output/uvttmap.h"
#include "street/failure.h"
#include "street/model.h"
#include "street/vttwalls.h"
#include "streetfixture.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using street::BuildingRecord;
using street::kMapColumns;
using street::kMapRows;

namespace {

// The fixture's map, whose cells show every icon, so buildings touch in rows, columns and at
// corners, and its records on distinct cells.
struct FixtureStreet {
    street::MapCodes codes{};
    QImage map = streetfixture::MapPicture();
    std::vector<BuildingRecord> records = streetfixture::Records(30);

    FixtureStreet()
    {
        for (int column = 0; column < kMapColumns; ++column)
            for (int row = 0; row < kMapRows; ++row)
                codes[column][row] = streetfixture::IconAt(column, row);
    }

    QJsonObject uvtt(const output::VttMapOptions &options = {}) const
    {
        QJsonParseError error{};
        const QJsonDocument document = QJsonDocument::fromJson(
            QByteArray::fromStdString(output::UvttBytes(map, codes, records, options)), &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
        return document.object();
    }

    // Icons 0 to 8 (Inn to Residence) draw a building, and a cell a record stands on holds one
    // whatever icon is there.
    bool isBuilding(int column, int row) const
    {
        if (column < 0 || column >= kMapColumns || row < 0 || row >= kMapRows)
            return false;
        if (codes[column][row] >= 0 && codes[column][row] <= 8)
            return true;
        const std::string cell = street::LocationCode(column, row);
        return std::any_of(records.begin(), records.end(), [&cell](const BuildingRecord &record) {
            return record.Location == cell;
        });
    }

    bool isStreet(int column, int row) const
    {
        return column >= 0 && column < kMapColumns && row >= 0 && row < kMapRows &&
               !isBuilding(column, row) && codes[column][row] == street::kStreetIcon;
    }
};

// A cell edge one grid unit long: from corner (x, y) to the right, or down when `upright`.
using UnitEdge = std::tuple<int, int, bool>;

std::set<UnitEdge> SidesOfCell(int column, int row)
{
    return {{column, row, false},
            {column, row + 1, false},
            {column, row, true},
            {column + 1, row, true}};
}

double Whole(const QJsonValue &value)
{
    const double number = value.toDouble(0.5);
    EXPECT_EQ(number, std::round(number)) << "a wall's corner off the grid";
    return number;
}

// The walls split into cell edges; a wall off the cell edges or an edge walled twice fails.
std::set<UnitEdge> WalledEdges(const QJsonArray &lines)
{
    std::set<UnitEdge> edges;
    for (const QJsonValue &line : lines) {
        const QJsonArray points = line.toArray();
        EXPECT_GE(points.size(), 2);
        for (qsizetype i = 1; i < points.size(); ++i) {
            const QJsonObject from = points[i - 1].toObject();
            const QJsonObject to = points[i].toObject();
            const int x0 = int(Whole(from[QStringLiteral("x")]));
            const int y0 = int(Whole(from[QStringLiteral("y")]));
            const int x1 = int(Whole(to[QStringLiteral("x")]));
            const int y1 = int(Whole(to[QStringLiteral("y")]));
            EXPECT_TRUE((x0 == x1) != (y0 == y1)) << "a wall along no cell edge";
            const bool upright = x0 == x1;
            const int first = upright ? std::min(y0, y1) : std::min(x0, x1);
            const int last = upright ? std::max(y0, y1) : std::max(x0, x1);
            for (int along = first; along < last; ++along) {
                const UnitEdge edge =
                    upright ? UnitEdge{x0, along, true} : UnitEdge{along, y0, false};
                EXPECT_TRUE(edges.insert(edge).second) << "edge at " << std::get<0>(edge) << ","
                                                       << std::get<1>(edge) << " walled twice";
            }
        }
    }
    return edges;
}

bool AllWhite(const QImage &picture)
{
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != qRgb(0xFF, 0xFF, 0xFF))
                return false;
    return !picture.isNull();
}

TEST(UvttMap, WritesEveryKeyWithTheGridAndNoLights)
{
    const QJsonObject uvtt = FixtureStreet().uvtt({96, false});
    // keys() lists them in order of their names.
    EXPECT_EQ(uvtt.keys(), (QStringList{"environment", "format", "image", "lights", "line_of_sight",
                                        "objects_line_of_sight", "portals", "resolution"}));
    EXPECT_EQ(uvtt["format"].toDouble(), 0.3);
    const QJsonObject resolution = uvtt["resolution"].toObject();
    EXPECT_EQ(resolution["map_origin"].toObject(), (QJsonObject{{"x", 0}, {"y", 0}}));
    EXPECT_EQ(resolution["map_size"].toObject(), (QJsonObject{{"x", 18}, {"y", 9}}));
    EXPECT_EQ(resolution["pixels_per_grid"].toInt(), 96);
    EXPECT_EQ(uvtt["objects_line_of_sight"], QJsonArray());
    EXPECT_EQ(uvtt["lights"], QJsonArray());
    EXPECT_EQ(uvtt["environment"].toObject(),
              (QJsonObject{{"baked_lighting", true}, {"ambient_light", "ffffffff"}}));
}

// Importers read a map with no buildings all the same: its lists are there, empty.
TEST(UvttMap, AStreetWithoutBuildingsStillHasItsLists)
{
    FixtureStreet street;
    for (auto &column : street.codes)
        column.fill(street::kStreetIcon);
    street.records.clear();
    const QJsonObject uvtt = street.uvtt();
    EXPECT_EQ(uvtt["line_of_sight"], QJsonArray());
    EXPECT_EQ(uvtt["portals"], QJsonArray());
}

// The picture is the map enlarged to the grid, numbered when asked, with the margin the map
// picture lacks put back white, at exactly map_size x pixels_per_grid.
TEST(UvttMap, PictureIsTheMapEnlargedToExactlyTheGrid)
{
    const FixtureStreet street;
    for (const int size : output::kVttGridSizes) {
        for (const bool numbers : {false, true}) {
            const QJsonObject uvtt = street.uvtt({size, numbers});
            const QImage picture = QImage::fromData(
                QByteArray::fromBase64(uvtt["image"].toString().toLatin1()), "PNG");
            ASSERT_EQ(picture.size(), QSize(kMapColumns * size, kMapRows * size))
                << size << (numbers ? " numbered" : "");
            const int factor = size / street::kCellSize;
            const QImage expected =
                numbers ? output::NumberedMapImage(street.map, street.records, factor)
                        : output::NearestScaled(street.map, factor);
            EXPECT_EQ(
                picture.convertToFormat(QImage::Format_RGB32).copy(QRect({}, expected.size())),
                expected.convertToFormat(QImage::Format_RGB32))
                << size << (numbers ? " numbered" : "");
            EXPECT_TRUE(AllWhite(picture.copy(expected.width(), 0, factor, picture.height())));
            EXPECT_TRUE(AllWhite(picture.copy(0, expected.height(), picture.width(), factor)));
        }
    }
}

TEST(UvttMap, WallsRunOnCellEdgesRoundEveryBuildingOnce)
{
    const FixtureStreet street;
    const std::set<UnitEdge> walled = WalledEdges(street.uvtt()["line_of_sight"].toArray());
    std::set<UnitEdge> buildingSides;
    int buildings = 0;
    for (int column = 0; column < kMapColumns; ++column)
        for (int row = 0; row < kMapRows; ++row)
            if (street.isBuilding(column, row)) {
                ++buildings;
                buildingSides.merge(SidesOfCell(column, row));
            }
    EXPECT_GT(buildings, 60);
    EXPECT_EQ(walled, buildingSides);
}

TEST(UvttMap, EachDoorIsOnItsBuildingsWallFacingTheStreet)
{
    const FixtureStreet street;
    const QJsonObject uvtt = street.uvtt();
    const std::set<UnitEdge> walled = WalledEdges(uvtt["line_of_sight"].toArray());
    std::set<std::pair<int, int>> doored;
    for (const QJsonValue &value : uvtt["portals"].toArray()) {
        const QJsonObject portal = value.toObject();
        EXPECT_EQ(portal["closed"], QJsonValue(true));
        EXPECT_EQ(portal["freestanding"], QJsonValue(false));
        const QJsonArray bounds = portal["bounds"].toArray();
        ASSERT_EQ(bounds.size(), 2);
        const double x0 = bounds[0]["x"].toDouble(), y0 = bounds[0]["y"].toDouble();
        const double x1 = bounds[1]["x"].toDouble(), y1 = bounds[1]["y"].toDouble();
        EXPECT_EQ(portal["position"].toObject(),
                  (QJsonObject{{"x", (x0 + x1) / 2}, {"y", (y0 + y1) / 2}}));
        EXPECT_DOUBLE_EQ(portal["rotation"].toDouble(), std::atan2(y1 - y0, x1 - x0));
        EXPECT_DOUBLE_EQ(std::hypot(x1 - x0, y1 - y0), 0.5);
        // The cell edge the door lies on, and the two cells either side of it.
        const bool upright = x0 == x1;
        const int x = int(std::floor(std::min(x0, x1)));
        const int y = int(std::floor(std::min(y0, y1)));
        EXPECT_TRUE(walled.contains({x, y, upright})) << "door off the walls at " << x << "," << y;
        const std::pair<int, int> before = upright ? std::pair{x - 1, y} : std::pair{x, y - 1};
        const std::pair<int, int> after{x, y};
        const bool buildingBefore = street.isBuilding(before.first, before.second);
        const std::pair<int, int> building = buildingBefore ? before : after;
        const std::pair<int, int> outside = buildingBefore ? after : before;
        EXPECT_TRUE(street.isBuilding(building.first, building.second));
        EXPECT_TRUE(street.isStreet(outside.first, outside.second));
        EXPECT_TRUE(doored.insert(building).second) << "two doors on one building";
    }
    // Every building beside the street has its door.
    std::set<std::pair<int, int>> besideStreet;
    for (int column = 0; column < kMapColumns; ++column)
        for (int row = 0; row < kMapRows; ++row)
            if (street.isBuilding(column, row) &&
                (street.isStreet(column, row - 1) || street.isStreet(column + 1, row) ||
                 street.isStreet(column, row + 1) || street.isStreet(column - 1, row)))
                besideStreet.insert({column, row});
    EXPECT_FALSE(besideStreet.empty());
    EXPECT_EQ(doored, besideStreet);
}

TEST(UvttMap, GridSizesOtherThanTheIconsWholeFactorsAreRefused)
{
    const FixtureStreet street;
    for (const int size : {0, 32, 100, 192}) {
        try {
            output::UvttBytes(street.map, street.codes, street.records, {size, false});
            ADD_FAILURE() << "size " << size << " was accepted";
        } catch (const street::Failure &failure) {
            EXPECT_EQ(failure.kind(), street::FailureKind::InvalidArgument);
        }
    }
}

TEST(UvttMap, WritesItsBytesWholeOrLeavesNoFile)
{
    const FixtureStreet street;
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("street.uvtt"));
    output::WriteUvtt(path, street.map, street.codes, street.records, {64, true});
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll().toStdString(),
              output::UvttBytes(street.map, street.codes, street.records, {64, true}));

    const QString missing = QDir(folder.path()).filePath(QStringLiteral("no such folder/a.uvtt"));
    try {
        output::WriteUvtt(missing, street.map, street.codes, street.records, {});
        ADD_FAILURE() << "a missing folder was written";
    } catch (const street::Failure &failure) {
        EXPECT_EQ(failure.kind(), street::FailureKind::FileCannotBeOpened);
    }
    EXPECT_FALSE(QFile::exists(missing));
}

} // namespace
