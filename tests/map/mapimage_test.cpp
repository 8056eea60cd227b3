#include "map/mapimage.h"
#include "street/model.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

constexpr std::int16_t kInn = 0;
constexpr std::int16_t kShop = 1;
constexpr std::int16_t kTemple = 2;

// The part of a cell inside the picture: the last column and row lose their outer pixel line.
QImage CellOf(const QImage &picture, int column, int row)
{
    return picture.copy(QRect(column * 32, row * 32, 32, 32).intersected(picture.rect()));
}

} // namespace

// The clipboard is given the picture itself: whatever is drawn afterwards, every picture given
// away stays as it was, and the map shows the new drawing.
TEST(MapImage, DrawingLeavesThePicturesGivenAwayAsTheyWere)
{
    MapImage map;
    const IconSheet sheet;
    map.drawCell(3, 2, kInn);
    std::vector<std::pair<QImage, QImage>> given; // as given, and a copy of how it looked
    for (const std::int16_t next : {kShop, kTemple, kInn, kShop, kTemple}) {
        given.emplace_back(map.image(), map.image().copy());
        if (given.size() > 2)
            given.erase(given.begin()); // the clipboard lets go of the older pictures
        map.drawCell(3, 2, next);
        map.drawCell(17, 8, next); // cut at the picture's edge
        for (const auto &[picture, looked] : given)
            EXPECT_EQ(picture, looked);
        EXPECT_EQ(CellOf(map.image(), 3, 2), sheet.icon(next));
        EXPECT_EQ(CellOf(map.image(), 17, 8), CellOf(sheet.icon(next), 0, 0).copy(0, 0, 31, 31));
    }
}

// Drawing a cell with the icon it already shows copies nothing: the map is drawn twice for
// every street, and the second drawing leaves the picture shared with the clipboard.
TEST(MapImage, DrawingTheSameIconsAgainKeepsThePictureShared)
{
    MapImage map;
    for (int street = 0; street < 3; ++street) {
        for (int column = 0; column < street::kMapColumns; ++column)
            map.drawCell(column, 8, static_cast<std::int16_t>((street + column) % 9));
        const QImage clipboard = map.image();
        for (int column = 0; column < street::kMapColumns; ++column)
            map.drawCell(column, 8, static_cast<std::int16_t>((street + column) % 9));
        EXPECT_EQ(map.image().constBits(), clipboard.constBits()) << "street " << street;
    }
}
