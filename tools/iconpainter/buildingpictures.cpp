/*
 * Draws building pictures into a PixelCanvas cell, one public function per building, by layering
 * fills, lines and plots with the helpers below. Every step paints over what came before, so order
 * sets what shows: ground first, then roofs and blocks, then details and outlines. Light comes
 * from the top left, so each Shades set's light tone goes on the top and left faces and its dark
 * tone on the bottom and right.
 */
#include "buildingpictures.h"

#include "iconcolours.h"

#include <algorithm>

namespace {

// The helpers use these three areas: the 28-pixel square from (2, 2) and its upper and lower
// halves, rows 2 to 15 and 16 to 29.
const QRect kInside(2, 2, 28, 28);
const QRect kUpperHalf(2, 2, 28, 14);
const QRect kLowerHalf(2, 16, 28, 14);

// A hipped roof seen from above: four faces slope down from a ridge that runs across. The
// faces towards the light are bright, the others shaded; tile courses cross the long faces.
void paintHippedRoof(PixelCanvas &cell, const QRect &area, const Shades &shades)
{
    // The ridge row lies at the middle, rounding up: kUpperHalf, rows 2 to 15, gives 2 + 13 / 2 =
    // 8.
    const int ridge = area.top() + (area.height() - 1) / 2;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int toTop = y - area.top();
            const int toBottom = area.bottom() - y;
            const int toLeft = x - area.left();
            const int toRight = area.right() - x;
            // Each pixel takes the face of the edge it is nearest. Ties go to the left or right
            // faces first, so the hips run at 45 degrees from the corners.
            const int nearest = std::min({toTop, toBottom, toLeft, toRight});
            // Every third row from the ridge, in either direction, gets a course. With ridge 8 in
            // kUpperHalf those are rows 2, 5, 11 and 14.
            const bool course = (y - ridge) % 3 == 0 && y != ridge;
            QRgb colour;
            if (nearest == toLeft)
                colour = shades.light;
            else if (nearest == toRight)
                colour = shades.dark;
            else if (nearest == toTop)
                colour = course ? shades.shaded : shades.main;
            else
                colour = course ? shades.dark : shades.shaded;
            cell.plot(x, y, colour);
        }
    }
    const int hip = ridge - area.top();
    // The ridge runs between the two hips, each inset by the ridge's depth: with hip 6 in
    // kUpperHalf, x from 8 to 23 on row 8.
    cell.horizontal(area.left() + hip, area.right() - hip, ridge, shades.light);
    cell.outline(area, shades.dark);
}

// Flagstones in staggered rows, with the shadow of whatever stands above the area.
void paintPaving(PixelCanvas &cell, const QRect &area)
{
    cell.fill(area, colours::paving.main);
    for (int y = area.top() + 4; y < area.bottom(); y += 4)
        cell.horizontal(area.left(), area.right(), y, colours::paving.shaded);
    // Each course of stones starts every 4 rows. Its vertical joints start 3 or 6 pixels in, by
    // turns, so the stones stagger. The min keeps the last course's joints inside the area.
    for (int row = 0; area.top() + row * 4 <= area.bottom(); ++row) {
        const int offset = row % 2 == 0 ? 3 : 6;
        for (int x = area.left() + offset; x < area.right(); x += 6)
            cell.vertical(x, area.top() + row * 4 + 1,
                          std::min(area.bottom(), area.top() + row * 4 + 3),
                          colours::paving.shaded);
    }
    // The dark top row is the shadow; it is drawn last so it crosses the joints.
    cell.horizontal(area.left(), area.right(), area.top(), colours::paving.dark);
}

// A flat block lit from the top left: bright top and left edges, dark bottom and right edges.
void paintBlock(PixelCanvas &cell, const QRect &area, const Shades &shades)
{
    cell.fill(area, shades.main);
    cell.horizontal(area.left(), area.right(), area.top(), shades.light);
    cell.vertical(area.left(), area.top(), area.bottom(), shades.light);
    // The dark edges go on after the light ones, so the top-right and bottom-left corner pixels
    // end up dark.
    cell.horizontal(area.left(), area.right(), area.bottom(), shades.dark);
    cell.vertical(area.right(), area.top(), area.bottom(), shades.dark);
}

// A square tower with a pyramid roof: the two sunward faces light, the other two in shade.
void paintTower(PixelCanvas &cell, QPoint topLeft, const Shades &shades)
{
    const QRect area(topLeft, QSize(6, 6));
    for (int y = 1; y < 5; ++y) {
        for (int x = 1; x < 5; ++x) {
            // Pixels with x + y < 5 form the upper-left triangle of the 4-by-4 top, which is lit.
            // The pixel at (3, 3) is then marked shaded.
            const bool sunward = x + y < 5;
            cell.plot(area.left() + x, area.top() + y, sunward ? shades.light : shades.main);
        }
    }
    cell.plot(area.left() + 3, area.top() + 3, shades.shaded);
    cell.outline(area, shades.dark);
}

} // namespace

void paintInn(PixelCanvas &cell)
{
    const QRect roof(5, 4, 22, 12);
    const QRect forecourt(5, 16, 22, 11);
    // The forecourt's dark sides and bottom frame the paving. The roof is painted after it, on
    // rows 4 to 15, and its ridge falls on row 4 + 11 / 2 = 9.
    paintPaving(cell, forecourt);
    cell.vertical(forecourt.left(), forecourt.top(), forecourt.bottom(), colours::paving.dark);
    cell.vertical(forecourt.right(), forecourt.top(), forecourt.bottom(), colours::paving.dark);
    cell.horizontal(forecourt.left(), forecourt.right(), forecourt.bottom(), colours::paving.dark);
    paintHippedRoof(cell, roof, colours::purple);

    // The sign hangs on two chains from the eaves, quartered in the inn's colours.
    cell.plot(13, 16, colours::black);
    cell.plot(18, 16, colours::black);
    // The sign sits below the eaves at x 12 to 19 and y 17 to 22. Two purple patches on its
    // diagonal quarter it. A dark line one pixel right and below casts its shadow.
    const QRect sign(12, 17, 8, 6);
    cell.fill(sign, colours::paving.light);
    cell.fill(QRect(13, 18, 3, 2), colours::purple.main);
    cell.fill(QRect(16, 20, 3, 2), colours::purple.main);
    cell.outline(sign, colours::purple.dark);
    cell.horizontal(sign.left() + 1, sign.right() + 1, sign.bottom() + 1, colours::paving.dark);
    cell.vertical(sign.right() + 1, sign.top() + 1, sign.bottom(), colours::paving.dark);
}

void paintShop(PixelCanvas &cell)
{
    paintPaving(cell, kLowerHalf);
    paintHippedRoof(cell, kUpperHalf, colours::red);
    // The small block at x 22 to 27 and y 26 to 29 is painted last, so it stands on the paving.
    paintBlock(cell, QRect(22, 26, 6, 4), colours::red);
}

void paintTemple(PixelCanvas &cell)
{
    const QRect nave(12, 3, 8, 26);
    const QRect transept(3, 12, 26, 8);
    cell.outline(nave, colours::paleYellow.dark);
    // The nave runs down and the transept across. The transept's outline is drawn second, so it
    // crosses the nave at the crossing.
    cell.outline(transept, colours::slate.dark);

    // The nave's ridge runs down its length: west slope lit, east slope shaded.
    const QRect naveRoof = nave.adjusted(1, 1, -1, -1);
    cell.fill(QRect(naveRoof.left(), naveRoof.top(), 3, naveRoof.height()),
              colours::paleYellow.main);
    cell.fill(QRect(naveRoof.left() + 3, naveRoof.top(), 3, naveRoof.height()),
              colours::paleYellow.shaded);
    cell.vertical(naveRoof.left() + 2, naveRoof.top(), naveRoof.bottom(),
                  colours::paleYellow.light);

    // The transept roof is filled after the nave roof, so the transept covers the crossing. The
    // black line on its middle row crosses both.
    const QRect transeptRoof = transept.adjusted(1, 1, -1, -1);
    cell.fill(QRect(transeptRoof.left(), transeptRoof.top(), transeptRoof.width(), 3),
              colours::slate.light);
    cell.fill(QRect(transeptRoof.left(), transeptRoof.top() + 3, transeptRoof.width(), 3),
              colours::slate.main);
    cell.horizontal(transept.left(), transept.right(), transeptRoof.top() + 3, colours::black);
}

void paintApartment(PixelCanvas &cell)
{
    const QRect flatRoof(2, 2, 28, 12);
    paintBlock(cell, flatRoof, colours::slate);
    cell.fill(QRect(15, 4, 2, 2), colours::slate.dark);

    const QRect front(2, 14, 28, 16);
    paintBlock(cell, front, colours::orange);
    // Rows 17, 20, 23 and 26 get a shaded line. The lines are inset one pixel so the block's lit
    // and dark edges stay whole.
    for (int y = front.top() + 3; y < front.bottom(); y += 3)
        cell.horizontal(front.left() + 1, front.right() - 1, y, colours::orange.shaded);
    const QRgb pale = colours::paleYellow.light;
    cell.line(QPoint(15, 16), QPoint(10, 28), pale);
    cell.line(QPoint(16, 16), QPoint(21, 28), pale);
    cell.horizontal(13, 18, 23, pale);
}

void paintOffice(PixelCanvas &cell)
{
    paintPaving(cell, kLowerHalf);
    paintBlock(cell, kUpperHalf, colours::yellow);
    // Two shaded bands, rows 8-9 and 12-13, cross the yellow block. A slate box with a dark lower
    // edge sits above them.
    cell.fill(QRect(6, 8, 20, 2), colours::yellow.shaded);
    cell.fill(QRect(6, 12, 20, 2), colours::yellow.shaded);
    cell.fill(QRect(13, 4, 6, 3), colours::slate.light);
    cell.horizontal(13, 18, 6, colours::slate.dark);
    paintBlock(cell, QRect(14, 26, 4, 4), colours::yellow);
}

void paintWarehouse(PixelCanvas &cell)
{
    // The box stands on paving and throws its shadow to the bottom right.
    cell.fill(kInside, colours::paving.main);
    // These strips lie two pixels below and right of the box, which covers 2 to 27. Only the parts
    // beyond it show as its drop shadow.
    cell.fill(QRect(4, 28, 26, 2), colours::paving.shaded);
    cell.fill(QRect(28, 4, 2, 26), colours::paving.shaded);

    const QRect box(2, 2, 26, 26);
    const int bevel = 3;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
            const int toTop = y - box.top();
            const int toLeft = x - box.left();
            const int toBottom = box.bottom() - y;
            const int toRight = box.right() - x;
            const int nearest = std::min({toTop, toLeft, toBottom, toRight});
            QRgb colour = colours::olive.main;
            // Pixels within 3 of an edge form the bevel. A corner tie with the bottom or right
            // goes dark, because that test comes first.
            if (nearest < bevel)
                colour = (nearest == toBottom || nearest == toRight) ? colours::olive.dark
                                                                     : colours::olive.shaded;
            cell.plot(x, y, colour);
        }
    }
    // Shaded seams at x 8, 12, 16 and 20 run between the bevels. A lit line marks the inner top
    // edge.
    for (int x = box.left() + bevel + 3; x < box.right() - bevel; x += 4)
        cell.vertical(x, box.top() + bevel, box.bottom() - bevel, colours::olive.shaded);
    cell.horizontal(box.left() + bevel, box.right() - bevel, box.top() + bevel,
                    colours::olive.light);
    cell.outline(box, colours::olive.dark);
}

void paintMage(PixelCanvas &cell)
{
    // The court is an octagon in (5, 5) to (26, 26) with corners cut six pixels deep.
    const QRect bounds(5, 5, 22, 22);
    const int cut = 6;
    auto inset = [&](int y) {
        // The inset is 6 at rows 5 and 26 and shrinks by one per row to 0 at rows 11 and 20. Row 5
        // therefore spans x 11 to 20.
        return std::max({0, cut - (y - bounds.top()), cut - (bounds.bottom() - y)});
    };
    auto inside = [&](int x, int y) {
        return y >= bounds.top() && y <= bounds.bottom() && x >= bounds.left() + inset(y) &&
               x <= bounds.right() - inset(y);
    };
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            if (!inside(x, y))
                continue;
            // Any in-court pixel with a 4-neighbour outside the octagon is an edge pixel.
            const bool edge =
                !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            // A magic circle drawn on the flags around the well.
            const int distance = (2 * x - 31) * (2 * x - 31) + (2 * y - 31) * (2 * y - 31);
            const bool ring = distance >= 10 * 10 && distance < 12 * 12;
            QRgb colour = colours::paving.main;
            if (edge)
                colour = colours::paving.dark;
            else if (ring)
                colour = colours::blue.light;
            cell.plot(x, y, colour);
        }
    }
    // A well in the middle of the court.
    cell.fill(QRect(14, 14, 4, 4), colours::blue.dark);
    cell.fill(QRect(15, 15, 2, 2), colours::blue.main);

    // Towers go on last, over the court's edge: four at the corners and one on the east side, at x
    // 24 to 29 and y 13 to 18.
    for (const QPoint corner :
         {QPoint(3, 3), QPoint(23, 3), QPoint(3, 23), QPoint(23, 23), QPoint(24, 13)})
        paintTower(cell, corner, colours::blue);
}

void paintDwelling(PixelCanvas &cell)
{
    paintPaving(cell, kLowerHalf);
    paintHippedRoof(cell, kUpperHalf, colours::cyan);
    // The chimney stands just below the roof on the paving. A dark 2-by-2 centre and a one-pixel
    // shadow to the right and below finish it, as with the inn's sign.
    const QRect chimney(18, 16, 4, 4);
    paintBlock(cell, chimney, colours::cyan);
    cell.fill(QRect(19, 17, 2, 2), colours::cyan.dark);
    cell.horizontal(chimney.left() + 1, chimney.right() + 1, chimney.bottom() + 1,
                    colours::paving.dark);
    cell.vertical(chimney.right() + 1, chimney.top() + 1, chimney.bottom(), colours::paving.dark);
}

void paintResidence(PixelCanvas &cell)
{
    cell.fill(kInside, colours::green.main);
    // Tufts of grass in a loose, repeating scatter.
    for (int y = 3; y < 16; y += 3) {
        // Tufts fall every 3 rows. Odd rows start at x 6 and even rows at x 3, so the rows
        // interleave; row 3 gets x 6, 12, 18 and 24.
        for (int x = 3 + (y % 2) * 3; x < 29; x += 6) {
            cell.plot(x, y, colours::green.shaded);
            cell.plot(x + 1, y, colours::green.light);
        }
    }

    // A bare tree and its shadow, cast to the bottom right.
    const QRgb shadow = colours::green.dark;
    // The shadow is the tree moved one pixel right and down. Drawing the black tree after it
    // leaves only the shadow's lower-right rim showing.
    cell.line(QPoint(16, 10), QPoint(11, 5), shadow);
    cell.line(QPoint(17, 10), QPoint(22, 5), shadow);
    cell.fill(QRect(16, 10, 2, 6), shadow);
    cell.line(QPoint(15, 9), QPoint(10, 4), colours::black);
    cell.line(QPoint(16, 9), QPoint(21, 4), colours::black);
    cell.fill(QRect(15, 9, 2, 6), colours::black);

    const QRect house(3, 17, 26, 12);
    paintHippedRoof(cell, house, colours::slate);
    // The black outline replaces the roof's own dark outline.
    cell.outline(house, colours::black);
    cell.fill(QRect(23, 23, 3, 5), colours::door);
}
