#include "foundryscene.h"

#include "foundryjson.h"
#include "street/locationcell.h"

#include <QJsonArray>
#include <QJsonObject>

// A scene as importers of version 10 and later read it:
//   {"name": ..., "width": px, "height": px, "padding": 0, "background": {"src": file},
//    "grid": {"type": 1, "size": px}, "notes": [{"x": px, "y": px, "text": ...,
//    "texture": {"src": icon}}]}
// Grid type 1 is square cells. A note's x and y are its centre on the scene; a note linked to no
// journal entry shows its own text, so it needs no ids, which importers would replace anyway.

namespace output {

namespace {

constexpr int kSquareGrid = 1;
// The tabletop's own book icon, which every installation has.
constexpr auto kNoteIcon = "icons/svg/book.svg";

QJsonArray Notes(std::span<const street::BuildingRecord> records, int gridSize)
{
    QJsonArray notes;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::optional<street::MapCell> cell = street::CellOfLocation(records[i].Location);
        if (!cell)
            continue;
        // Every grid size is even, so the centre is a whole pixel.
        notes.append(QJsonObject{{QStringLiteral("x"), cell->column * gridSize + gridSize / 2},
                                 {QStringLiteral("y"), cell->row * gridSize + gridSize / 2},
                                 {QStringLiteral("text"), QString::number(i + 1)},
                                 {QStringLiteral("texture"),
                                  QJsonObject{{QStringLiteral("src"), QLatin1String(kNoteIcon)}}}});
    }
    return notes;
}

} // namespace

std::string FoundrySceneJson(std::string_view wardCaption,
                             std::span<const street::BuildingRecord> records,
                             std::string_view pictureFile, QSize pictureSize, int gridSize)
{
    return JsonBytes({{QStringLiteral("name"), JsonText(wardCaption)},
                      {QStringLiteral("width"), pictureSize.width()},
                      {QStringLiteral("height"), pictureSize.height()},
                      {QStringLiteral("padding"), 0},
                      {QStringLiteral("background"),
                       QJsonObject{{QStringLiteral("src"), JsonText(pictureFile)}}},
                      {QStringLiteral("grid"), QJsonObject{{QStringLiteral("type"), kSquareGrid},
                                                           {QStringLiteral("size"), gridSize}}},
                      {QStringLiteral("notes"), Notes(records, gridSize)}});
}

} // namespace output
