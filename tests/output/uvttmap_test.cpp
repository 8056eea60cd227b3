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
#include <iterator>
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

    bool isStreet(int column, int row) const { return isOpen(column, row, street::kStreetIcon); }
    // A cell a token can stand on: the street, or a free lot no building stands on.
    bool isWay(int column, int row) const
    {
        return isStreet(column, row) || isOpen(column, row, street::kFreeLot);
    }
    bool isOpen(int column, int row, std::int16_t code) const
    {
        return column >= 0 && column < kMapColumns && row >= 0 && row < kMapRows &&
               !isBuilding(column, row) && codes[column][row] == code;
    }
};

// A quarter of a cell edge: from the point (x, y), in quarters of a grid unit, a quarter to the
// right, or down when `upright`. Walls end at the corners of cells and at the ends of doors, a
// quarter of a cell in from them.
using UnitEdge = std::tuple<int, int, bool>;

// The quarters of an edge from (x0, y0) to (x1, y1), in quarters, along a row or a column.
std::set<UnitEdge> QuartersOf(int x0, int y0, int x1, int y1)
{
    std::set<UnitEdge> quarters;
    const bool upright = x0 == x1;
    for (int along = upright ? std::min(y0, y1) : std::min(x0, x1);
         along < (upright ? std::max(y0, y1) : std::max(x0, x1)); ++along)
        quarters.insert(upright ? UnitEdge{x0, along, true} : UnitEdge{along, y0, false});
    return quarters;
}

std::set<UnitEdge> SidesOfCell(int column, int row)
{
    std::set<UnitEdge> sides;
    const int x = column * 4;
    const int y = row * 4;
    for (const auto &[x0, y0, x1, y1] : {std::tuple{x, y, x + 4, y},
                                         {x, y + 4, x + 4, y + 4},
                                         {x, y, x, y + 4},
                                         {x + 4, y, x + 4, y + 4}})
        sides.merge(QuartersOf(x0, y0, x1, y1));
    return sides;
}

int Quarters(const QJsonValue &value)
{
    const double number = value.toDouble(0.1) * 4;
    EXPECT_EQ(number, std::round(number)) << "a wall's corner off the cell edges and doors";
    return int(number);
}

// The portals' quarter edges.
std::set<UnitEdge> DoorEdges(const QJsonArray &portals)
{
    std::set<UnitEdge> edges;
    for (const QJsonValue &portal : portals) {
        const QJsonArray bounds = portal["bounds"].toArray();
        edges.merge(QuartersOf(Quarters(bounds[0]["x"]), Quarters(bounds[0]["y"]),
                               Quarters(bounds[1]["x"]), Quarters(bounds[1]["y"])));
    }
    return edges;
}

// The walls split into quarter edges; a wall off the cell edges or an edge walled twice fails.
std::set<UnitEdge> WalledEdges(const QJsonArray &lines)
{
    std::set<UnitEdge> edges;
    for (const QJsonValue &line : lines) {
        const QJsonArray points = line.toArray();
        EXPECT_GE(points.size(), 2);
        for (qsizetype i = 1; i < points.size(); ++i) {
            const QJsonObject from = points[i - 1].toObject();
            const QJsonObject to = points[i].toObject();
            const int x0 = Quarters(from[QStringLiteral("x")]);
            const int y0 = Quarters(from[QStringLiteral("y")]);
            const int x1 = Quarters(to[QStringLiteral("x")]);
            const int y1 = Quarters(to[QStringLiteral("y")]);
            EXPECT_TRUE((x0 == x1) != (y0 == y1)) << "a wall along no cell edge";
            for (const UnitEdge &edge : QuartersOf(x0, y0, x1, y1))
                EXPECT_TRUE(edges.insert(edge).second) << "edge at " << std::get<0>(edge) << ","
                                                       << std::get<1>(edge) << " walled twice";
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

// Every side of every building is walled once, but where a door is: no wall runs under a door.
TEST(UvttMap, WallsRunOnCellEdgesRoundEveryBuildingOnceButForTheDoors)
{
    const FixtureStreet street;
    const QJsonObject uvtt = street.uvtt();
    const std::set<UnitEdge> walled = WalledEdges(uvtt["line_of_sight"].toArray());
    const std::set<UnitEdge> doors = DoorEdges(uvtt["portals"].toArray());
    std::set<UnitEdge> buildingSides;
    int buildings = 0;
    for (int column = 0; column < kMapColumns; ++column)
        for (int row = 0; row < kMapRows; ++row)
            if (street.isBuilding(column, row)) {
                ++buildings;
                buildingSides.merge(SidesOfCell(column, row));
            }
    EXPECT_GT(buildings, 60);
    EXPECT_EQ(doors.size(), 2 * uvtt["portals"].toArray().size());
    std::set<UnitEdge> expected;
    std::set_difference(buildingSides.begin(), buildingSides.end(), doors.begin(), doors.end(),
                        std::inserter(expected, expected.begin()));
    EXPECT_EQ(walled, expected);
}

// A door on one side of each building beside the street, else beside a free lot: a wall ends at
// each of its ends.
TEST(UvttMap, EachDoorIsAGapInItsBuildingsWallFacingTheStreetOrAFreeLot)
{
    const FixtureStreet street;
    const QJsonObject uvtt = street.uvtt();
    const std::set<UnitEdge> walled = WalledEdges(uvtt["line_of_sight"].toArray());
    EXPECT_TRUE(std::ranges::none_of(DoorEdges(uvtt["portals"].toArray()),
                                     [&](const UnitEdge &edge) { return walled.contains(edge); }));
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
        const int qx = Quarters(bounds[0]["x"]), qy = Quarters(bounds[0]["y"]);
        const int qx1 = Quarters(bounds[1]["x"]), qy1 = Quarters(bounds[1]["y"]);
        const UnitEdge beforeDoor = upright ? UnitEdge{qx, std::min(qy, qy1) - 1, true}
                                            : UnitEdge{std::min(qx, qx1) - 1, qy, false};
        const UnitEdge afterDoor = upright ? UnitEdge{qx, std::max(qy, qy1), true}
                                           : UnitEdge{std::max(qx, qx1), qy, false};
        EXPECT_TRUE(walled.contains(beforeDoor) && walled.contains(afterDoor))
            << "no wall beside the door at " << x << "," << y;
        const std::pair<int, int> before = upright ? std::pair{x - 1, y} : std::pair{x, y - 1};
        const std::pair<int, int> after{x, y};
        const bool buildingBefore = street.isBuilding(before.first, before.second);
        const std::pair<int, int> building = buildingBefore ? before : after;
        const std::pair<int, int> outside = buildingBefore ? after : before;
        EXPECT_TRUE(street.isBuilding(building.first, building.second));
        const auto [column, row] = building;
        const bool besideStreet =
            street.isStreet(column, row - 1) || street.isStreet(column + 1, row) ||
            street.isStreet(column, row + 1) || street.isStreet(column - 1, row);
        EXPECT_TRUE(besideStreet ? street.isStreet(outside.first, outside.second)
                                 : street.isWay(outside.first, outside.second));
        EXPECT_TRUE(doored.insert(building).second) << "two doors on one building";
    }
    // Every building beside the street or a free lot has its door.
    std::set<std::pair<int, int>> besideAWay;
    for (int column = 0; column < kMapColumns; ++column)
        for (int row = 0; row < kMapRows; ++row)
            if (street.isBuilding(column, row) &&
                (street.isWay(column, row - 1) || street.isWay(column + 1, row) ||
                 street.isWay(column, row + 1) || street.isWay(column - 1, row)))
                besideAWay.insert({column, row});
    EXPECT_FALSE(besideAWay.empty());
    EXPECT_EQ(doored, besideAWay);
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
