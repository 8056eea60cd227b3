#include "foundryscene.h"

#include "foundryjson.h"
#include "street/locationcell.h"

#include <QJsonArray>
#include <cmath>

// A scene with every field of the tabletop's schema written as it stores them:
//   {"_id": ..., "name": ..., "width": px, "height": px, "padding": 0,
//    "background": {"src": path, ...}, "grid": {"type": 1, "size": px, ...},
//    "walls": [{"_id": ..., "c": [x0, y0, x1, y1], "door": 0 or 1, "ds": 0, ...}],
//    "notes": [{"_id": ..., "x": px, "y": px, "text": ..., "entryId": ..., "pageId": ...}], ...}
// Grid type 1 is square cells. A wall's "c" is its two ends in whole pixels; "door" 1 a door,
// "ds" 0 closed. A note's x and y are its centre on the scene; its entryId and pageId name the
// journal page it opens.

namespace output {

namespace {

constexpr int kSquareGrid = 1;
// What a wall stops: 20 is the tabletop's "normal" wall for light, movement, sight and sound.
constexpr int kNormalWall = 20;
constexpr int kDoor = 1;
constexpr int kClosed = 0;
// The tabletop's own book icon, which every installation has.
constexpr auto kNoteIcon = "icons/svg/book.svg";

QJsonObject Texture(const QString &src, double anchor, const QString &fit)
{
    return {
        {QStringLiteral("src"), src},         {QStringLiteral("anchorX"), anchor},
        {QStringLiteral("anchorY"), anchor},  {QStringLiteral("offsetX"), 0},
        {QStringLiteral("offsetY"), 0},       {QStringLiteral("fit"), fit},
        {QStringLiteral("scaleX"), 1},        {QStringLiteral("scaleY"), 1},
        {QStringLiteral("rotation"), 0},      {QStringLiteral("tint"), QStringLiteral("#ffffff")},
        {QStringLiteral("alphaThreshold"), 0}};
}

QJsonObject Note(const FoundryIds &ids, int number, const street::MapCell &cell, int gridSize)
{
    // Every grid size is even, so the centre is a whole pixel.
    return {{QStringLiteral("_id"), ids.of("note " + std::to_string(number))},
            {QStringLiteral("entryId"), ids.journal()},
            {QStringLiteral("pageId"), ids.page(number)},
            {QStringLiteral("x"), cell.column * gridSize + gridSize / 2},
            {QStringLiteral("y"), cell.row * gridSize + gridSize / 2},
            {QStringLiteral("elevation"), 0},
            {QStringLiteral("sort"), 0},
            {QStringLiteral("texture"),
             Texture(QLatin1String(kNoteIcon), 0.5, QStringLiteral("contain"))},
            {QStringLiteral("iconSize"), 40},
            {QStringLiteral("text"), QString::number(number)},
            {QStringLiteral("fontFamily"), QStringLiteral("Signika")},
            {QStringLiteral("fontSize"), 32},
            {QStringLiteral("textAnchor"), 1},
            {QStringLiteral("textColor"), QStringLiteral("#ffffff")},
            {QStringLiteral("global"), false},
            {QStringLiteral("flags"), QJsonObject()}};
}

QJsonArray Notes(const FoundryIds &ids, std::span<const street::BuildingRecord> records,
                 int gridSize)
{
    QJsonArray notes;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (const std::optional<street::MapCell> cell = street::CellOfLocation(records[i].Location))
            notes.append(Note(ids, static_cast<int>(i) + 1, *cell, gridSize));
    return notes;
}

qint64 Pixels(double gridUnits, int gridSize)
{
    // A wall ends on a quarter of a cell at the finest, a whole pixel at every grid size.
    return std::llround(gridUnits * gridSize);
}

QJsonObject Wall(const QString &id, const street::GridPoint &from, const street::GridPoint &to,
                 int door, int gridSize)
{
    return {{QStringLiteral("_id"), id},
            {QStringLiteral("c"), QJsonArray{Pixels(from.x, gridSize), Pixels(from.y, gridSize),
                                             Pixels(to.x, gridSize), Pixels(to.y, gridSize)}},
            {QStringLiteral("light"), kNormalWall},
            {QStringLiteral("move"), kNormalWall},
            {QStringLiteral("sight"), kNormalWall},
            {QStringLiteral("sound"), kNormalWall},
            {QStringLiteral("dir"), 0},
            {QStringLiteral("door"), door},
            {QStringLiteral("ds"), kClosed},
            {QStringLiteral("threshold"), QJsonObject{{QStringLiteral("light"), QJsonValue::Null},
                                                      {QStringLiteral("sight"), QJsonValue::Null},
                                                      {QStringLiteral("sound"), QJsonValue::Null},
                                                      {QStringLiteral("attenuation"), false}}},
            {QStringLiteral("animation"), QJsonValue::Null},
            {QStringLiteral("flags"), QJsonObject()}};
}

QJsonArray Walls(const FoundryIds &ids, const street::BuildingWalls &walls, int gridSize)
{
    QJsonArray array;
    for (const street::WallLine &line : walls.walls)
        for (std::size_t i = 1; i < line.size(); ++i)
            array.append(Wall(ids.of("wall " + std::to_string(array.size())), line[i - 1], line[i],
                              0, gridSize));
    for (std::size_t i = 0; i < walls.doors.size(); ++i)
        array.append(Wall(ids.of("door " + std::to_string(i)), walls.doors[i].bounds[0],
                          walls.doors[i].bounds[1], kDoor, gridSize));
    return array;
}

// Lit throughout by the scene's own light, as the picture is drawn: tokens see the whole street.
QJsonObject Environment()
{
    const auto lighting = [](double hue, double luminosity) {
        return QJsonObject{{QStringLiteral("hue"), hue},
                           {QStringLiteral("intensity"), 0},
                           {QStringLiteral("luminosity"), luminosity},
                           {QStringLiteral("saturation"), 0},
                           {QStringLiteral("shadows"), 0}};
    };
    return {{QStringLiteral("darknessLevel"), 0},
            {QStringLiteral("darknessLock"), false},
            {QStringLiteral("globalLight"),
             QJsonObject{{QStringLiteral("enabled"), true},
                         {QStringLiteral("alpha"), 0.5},
                         {QStringLiteral("bright"), false},
                         {QStringLiteral("color"), QJsonValue::Null},
                         {QStringLiteral("coloration"), 1},
                         {QStringLiteral("luminosity"), 0},
                         {QStringLiteral("saturation"), 0},
                         {QStringLiteral("contrast"), 0},
                         {QStringLiteral("shadows"), 0},
                         {QStringLiteral("darkness"),
                          QJsonObject{{QStringLiteral("min"), 0}, {QStringLiteral("max"), 1}}}}},
            {QStringLiteral("cycle"), true},
            {QStringLiteral("base"), lighting(0, 0)},
            {QStringLiteral("dark"), lighting(257.0 / 360.0, -0.25)}};
}

} // namespace

QJsonObject FoundrySceneDocument(const FoundryIds &ids, std::string_view wardCaption,
                                 std::span<const street::BuildingRecord> records,
                                 const street::BuildingWalls &walls, const ScenePicture &picture)
{
    const QJsonValue null = QJsonValue::Null;
    return {
        {QStringLiteral("_id"), ids.scene()},
        {QStringLiteral("name"), JsonText(wardCaption)},
        {QStringLiteral("active"), false},
        {QStringLiteral("navigation"), true},
        {QStringLiteral("navOrder"), 0},
        {QStringLiteral("navName"), QString()},
        {QStringLiteral("background"), Texture(picture.path, 0, QStringLiteral("fill"))},
        {QStringLiteral("foreground"), null},
        {QStringLiteral("foregroundElevation"), null},
        {QStringLiteral("thumb"), null},
        {QStringLiteral("width"), picture.size.width()},
        {QStringLiteral("height"), picture.size.height()},
        {QStringLiteral("padding"), 0},
        {QStringLiteral("initial"), QJsonObject{{QStringLiteral("x"), null},
                                                {QStringLiteral("y"), null},
                                                {QStringLiteral("scale"), null}}},
        {QStringLiteral("backgroundColor"), QStringLiteral("#999999")},
        {QStringLiteral("grid"),
         QJsonObject{{QStringLiteral("type"), kSquareGrid},
                     {QStringLiteral("size"), picture.gridSize},
                     {QStringLiteral("style"), QStringLiteral("solidLines")},
                     {QStringLiteral("thickness"), 1},
                     {QStringLiteral("color"), QStringLiteral("#000000")},
                     {QStringLiteral("alpha"), 0.2},
                     {QStringLiteral("distance"), 5},
                     {QStringLiteral("units"), QStringLiteral("ft")}}},
        {QStringLiteral("tokenVision"), true},
        {QStringLiteral("fog"), QJsonObject{{QStringLiteral("exploration"), true},
                                            {QStringLiteral("overlay"), null},
                                            {QStringLiteral("colors"),
                                             QJsonObject{{QStringLiteral("explored"), null},
                                                         {QStringLiteral("unexplored"), null}}}}},
        {QStringLiteral("environment"), Environment()},
        {QStringLiteral("drawings"), QJsonArray()},
        {QStringLiteral("tokens"), QJsonArray()},
        {QStringLiteral("lights"), QJsonArray()},
        {QStringLiteral("notes"), Notes(ids, records, picture.gridSize)},
        {QStringLiteral("sounds"), QJsonArray()},
        {QStringLiteral("regions"), QJsonArray()},
        {QStringLiteral("templates"), QJsonArray()},
        {QStringLiteral("tiles"), QJsonArray()},
        {QStringLiteral("walls"), Walls(ids, walls, picture.gridSize)},
        {QStringLiteral("playlist"), null},
        {QStringLiteral("playlistSound"), null},
        {QStringLiteral("journal"), null},
        {QStringLiteral("journalEntryPage"), null},
        {QStringLiteral("weather"), QString()},
        {QStringLiteral("folder"), null},
        {QStringLiteral("sort"), 0},
        {QStringLiteral("ownership"), QJsonObject{{QStringLiteral("default"), 0}}},
        {QStringLiteral("flags"), QJsonObject()},
        {QStringLiteral("_stats"), FoundryStats()},
    };
}

std::string FoundrySceneJson(const FoundryIds &ids, std::string_view wardCaption,
                             std::span<const street::BuildingRecord> records,
                             const street::BuildingWalls &walls, const ScenePicture &picture)
{
    return JsonBytes(FoundrySceneDocument(ids, wardCaption, records, walls, picture));
}

} // namespace output
