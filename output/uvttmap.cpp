#include "uvttmap.h"

#include "pendingfile.h"
#include "scaledmap.h"
#include "vttmapimage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace output {

namespace {

// The version of the format whose keys are written here.
constexpr double kUvttFormat = 0.3;

QJsonObject PointObject(double x, double y)
{
    return {{QStringLiteral("x"), x}, {QStringLiteral("y"), y}};
}

QJsonObject PointObject(const street::GridPoint &point)
{
    return PointObject(point.x, point.y);
}

QJsonArray WallsArray(const std::vector<street::WallLine> &walls)
{
    QJsonArray lines;
    for (const street::WallLine &wall : walls) {
        QJsonArray points;
        for (const street::GridPoint &point : wall)
            points.append(PointObject(point));
        lines.append(points);
    }
    return lines;
}

QJsonArray PortalsArray(const std::vector<street::WallDoor> &doors)
{
    QJsonArray portals;
    for (const street::WallDoor &door : doors)
        portals.append(QJsonObject{
            {QStringLiteral("position"), PointObject(door.position)},
            {QStringLiteral("bounds"),
             QJsonArray{PointObject(door.bounds[0]), PointObject(door.bounds[1])}},
            {QStringLiteral("rotation"), door.rotation},
            {QStringLiteral("closed"), true},
            {QStringLiteral("freestanding"), false},
        });
    return portals;
}

} // namespace

std::string UvttBytes(const QImage &map, const street::MapCodes &codes,
                      std::span<const street::BuildingRecord> records, const VttMapOptions &options)
{
    const QByteArray png = QByteArray::fromStdString(
        PngBytes(VttMapImage(map, records, options.gridSize, options.numbers)));
    const street::BuildingWalls walls = street::WallsOfBuildings(codes, records);
    const QJsonObject uvtt{
        {QStringLiteral("format"), kUvttFormat},
        {QStringLiteral("resolution"),
         QJsonObject{
             {QStringLiteral("map_origin"), PointObject(0, 0)},
             {QStringLiteral("map_size"), PointObject(street::kMapColumns, street::kMapRows)},
             {QStringLiteral("pixels_per_grid"), options.gridSize},
         }},
        {QStringLiteral("line_of_sight"), WallsArray(walls.walls)},
        {QStringLiteral("objects_line_of_sight"), QJsonArray()},
        {QStringLiteral("portals"), PortalsArray(walls.doors)},
        {QStringLiteral("environment"),
         QJsonObject{
             {QStringLiteral("baked_lighting"), true},
             {QStringLiteral("ambient_light"), QStringLiteral("ffffffff")},
         }},
        {QStringLiteral("lights"), QJsonArray()},
        {QStringLiteral("image"), QString::fromLatin1(png.toBase64())},
    };
    return QJsonDocument(uvtt).toJson(QJsonDocument::Compact).toStdString();
}

void WriteUvtt(const QString &path, const QImage &map, const street::MapCodes &codes,
               std::span<const street::BuildingRecord> records, const VttMapOptions &options)
{
    SaveBytes(path, UvttBytes(map, codes, records, options));
}

} // namespace output
