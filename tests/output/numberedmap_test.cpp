/*
 * Checks the map pictures that carry building numbers. ScaledMapImage and NearestScaled must
 * repeat each source pixel as a whole square. NumberedMapImage must draw a plate only on the cells
 * of placed buildings. PrintedMapImage must print black-on-white numbers of a minimum height.
 * Plates works out from the records where each plate should lie, so a test can copy the plain
 * enlarged map back over those rectangles and then require the rest of the picture to be
 * unchanged.
 */
#include "output/numberedmap.h"
#include "output/scaledmap.h"
#include "street/failure.h"
#include "streetfixture.h"

#include <gtest/gtest.h>
#include <vector>

using street::BuildingRecord;

namespace {

// These are the only two exact colours a plate may hold on screen, so any blended edge pixel
// between them fails the check below.
constexpr QRgb kPlate = qRgb(0x20, 0x20, 0x20);
constexpr QRgb kDigit = qRgb(0xFF, 0xFF, 0xFF);

// Each pixel of the enlarged picture is the source pixel it covers, whatever the format.
void ExpectEnlarged(const QImage &scaled, const QImage &source, int factor)
{
    // ASSERT here leaves only this helper, so a wrong size stops the loop before it reads outside
    // the source; at 3 times, a 37 by 23 picture must become 111 by 69.
    ASSERT_EQ(scaled.size(), source.size() * factor);
    for (int y = 0; y < scaled.height(); ++y)
        for (int x = 0; x < scaled.width(); ++x)
            if (scaled.pixel(x, y) != source.pixel(x / factor, y / factor)) {
                // Only the first wrong pixel is reported, so one misplaced square does not flood
                // the log.
                ADD_FAILURE() << "pixel " << x << "," << y << " at " << factor << "x";
                return;
            }
}

TEST(ScaledMapImage, OneTimesIsThePictureAndEachScaleRepeatsItsPixels)
{
    const QImage map = streetfixture::MapPicture();
    EXPECT_EQ(output::ScaledMapImage(map, 1), map);
    for (int scale = 2; scale <= output::kMaxMapScale; ++scale)
        ExpectEnlarged(output::ScaledMapImage(map, scale), map, scale);
    // Scaling by 3 directly must match enlarging the 1-times result, so ScaledMapImage may add
    // nothing beyond plain repetition.
    EXPECT_EQ(output::ScaledMapImage(map, 3),
              output::NearestScaled(output::ScaledMapImage(map, 1), 3));
}

// Every pixel differs from its neighbours and the sizes are odd, so a square shifted or rounded
// by a pixel shows; the PDF enlarges the map up to five times.
TEST(NearestScaled, EachPixelBecomesAWholeSquareAtOneToFiveTimes)
{
    // The channels stay below 256 (x * 7 reaches 252 and y * 11 reaches 242), and neighbouring
    // pixels never share a colour.
    QImage picture(37, 23, QImage::Format_RGB888);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(x * 7, y * 11, (x + y) * 3));
    for (int factor = 1; factor <= 5; ++factor)
        ExpectEnlarged(output::NearestScaled(picture, factor), picture, factor);
}

TEST(ScaledMapImage, ScaleOutsideOneToFourIsRejected)
{
    const QImage map = streetfixture::MapPicture();
    // Zero, a negative scale and one past kMaxMapScale test both sides of the accepted range.
    for (int scale : {0, -1, output::kMaxMapScale + 1}) {
        try {
            output::ScaledMapImage(map, scale);
            // This line is reached only when no Failure was thrown.
            ADD_FAILURE() << "scale " << scale << " was accepted";
        } catch (const street::Failure &failure) {
            EXPECT_EQ(failure.kind(), street::FailureKind::InvalidArgument);
        }
    }
}

// The plates of the placed buildings, each as (number, rectangle in the enlarged picture).
std::vector<std::pair<int, QRect>> Plates(const std::vector<BuildingRecord> &records, int factor)
{
    std::vector<std::pair<int, QRect>> plates;
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::string &location = records[i].Location;
        // Codes that start with a blank or are not two characters long are unplaced and get no
        // plate, but they still use up a number, because the number comes from the index.
        if (location.size() != 2 || location[0] == ' ')
            continue;
        const int number = static_cast<int>(i) + 1;
        // The first letter picks the column and the second the row, each counted from 'A', so "DC"
        // moves the plate 3 cells right and 2 down.
        const QRect inCell = output::NumberPlateRect(number).translated(
            (location[0] - 'A') * street::kCellSize, (location[1] - 'A') * street::kCellSize);
        // The corner and the size are scaled separately, so a plate at (2, 3) sized 5 by 4 becomes
        // (4, 6) sized 10 by 8 at factor 2.
        plates.emplace_back(number, QRect(inCell.topLeft() * factor, inCell.size() * factor));
    }
    return plates;
}

class NumberedMap : public testing::TestWithParam<int> {};

// Outside the plates the picture is the plain map enlarged; each plate holds only the plate's
// and the digits' colours, both of them, and the plate of every number looks different.
TEST_P(NumberedMap, PlacedBuildingsCarryTheirNumberAndNothingElseChanges)
{
    const int factor = GetParam();
    const QImage map = streetfixture::MapPicture();
    // Of the 30 fixture records, indices 6, 13, 20 and 27 are unplaced, which leaves the 26 plates
    // asserted next.
    const std::vector<BuildingRecord> records = streetfixture::Records(30);
    const std::vector<std::pair<int, QRect>> plates = Plates(records, factor);
    ASSERT_EQ(plates.size(), 26u);

    const QImage numbered = output::NumberedMapImage(map, records, factor);
    ASSERT_EQ(numbered.size(), map.size() * factor);

    const QImage plain = output::NearestScaled(map, factor);
    // The copy starts as the numbered picture, and each plate area is overwritten with the plain
    // map, so the final comparison tests only the pixels off the plates.
    QImage outside = numbered;
    std::vector<QImage> plateImages;
    for (const auto &[number, rect] : plates) {
        const QImage plate = numbered.copy(rect);
        bool sawPlate = false;
        bool sawDigit = false;
        for (int y = 0; y < plate.height(); ++y)
            for (int x = 0; x < plate.width(); ++x) {
                // Requiring both colours means a plate can be neither blank nor solid digit
                // colour.
                sawPlate |= plate.pixel(x, y) == kPlate;
                sawDigit |= plate.pixel(x, y) == kDigit;
                EXPECT_TRUE(plate.pixel(x, y) == kPlate || plate.pixel(x, y) == kDigit)
                    << "building " << number;
            }
        EXPECT_TRUE(sawPlate && sawDigit) << "building " << number;
        // Each plate is compared with every earlier one, so two numbers drawn alike fail.
        for (const QImage &other : plateImages)
            EXPECT_NE(plate, other) << "building " << number;
        plateImages.push_back(plate);
        // QRect's bottom and right are inclusive, so these bounds cover exactly the plate.
        for (int y = rect.top(); y <= rect.bottom(); ++y)
            for (int x = rect.left(); x <= rect.right(); ++x)
                outside.setPixel(x, y, plain.pixel(x, y));
    }
    EXPECT_EQ(outside, plain);
}

INSTANTIATE_TEST_SUITE_P(Factors, NumberedMap, testing::Values(1, 2, 5));

TEST(NumberedMap, UnplacedBuildingsAndOnesOffTheMapGetNoPlate)
{
    const QImage map = streetfixture::MapPicture();
    const std::vector<BuildingRecord> records{
        {"  ", "Inn", "", ""}, {"", "Inn", "", ""}, {"SA", "Inn", "", ""}, {"AJ", "Inn", "", ""}};
    EXPECT_EQ(output::NumberedMapImage(map, records, 2), output::NearestScaled(map, 2));
}

// On paper a number is black on white and its digits stand at least seven points high, whatever
// the map's factor and the printer's dots; outside the plates the map is as it was.
TEST(PrintedMap, NumbersAreBlackOnWhiteAndSevenPointsHigh)
{
    const QImage map = streetfixture::MapPicture();
    // "BA" becomes number 1 at cell (1, 0) and "DC" number 2 at cell (3, 2), the two cells checked
    // below; the unplaced third record still takes number 3.
    const std::vector<BuildingRecord> records{
        {"BA", "Inn", "", ""}, {"DC", "Shop", "", ""}, {"  ", "Inn", "", ""}};
    // Only record 30 is placed, on number 2's cell, so its plate must show a two-digit number.
    std::vector<BuildingRecord> thirty(30, {"  ", "Inn", "", ""});
    thirty[29].Location = "DC";
    for (const auto &[factor, dotsPerInch] :
         std::vector<std::pair<int, int>>{{3, 300}, {4, 300}, {1, 72}, {2, 600}}) {
        const QImage printed = output::PrintedMapImage(map, records, factor, dotsPerInch);
        // The printed picture is compared with an RGB32 enlargement, so both sides hold the same
        // pixel format.
        const QImage plain =
            output::NearestScaled(map.convertToFormat(QImage::Format_RGB32), factor);
        ASSERT_EQ(printed.size(), plain.size());
        QImage outside = printed;
        const int scale = output::PrintedDigitScale(dotsPerInch);
        for (const auto &[number, cell] :
             {std::pair{1, QPoint(1, 0)}, std::pair{2, QPoint(3, 2)}}) {
            const QRect plate = output::PrintedNumberPlateRect(number, factor, scale)
                                    .translated(cell * street::kCellSize * factor);
            // The search starts with top at the plate's bottom and bottom at its top, so black
            // rows narrow them in on the digits; a plate with no black pixel leaves a negative
            // height and fails below.
            int top = plate.bottom();
            int bottom = plate.top();
            for (int y = plate.top(); y <= plate.bottom(); ++y)
                for (int x = plate.left(); x <= plate.right(); ++x) {
                    const QRgb pixel = printed.pixel(x, y);
                    ASSERT_TRUE(pixel == qRgb(0, 0, 0) || pixel == qRgb(0xFF, 0xFF, 0xFF));
                    if (pixel == qRgb(0, 0, 0)) {
                        top = std::min(top, y);
                        bottom = std::max(bottom, y);
                    }
                    outside.setPixel(x, y, plain.pixel(x, y));
                }
            // Pixel rows convert to points at 72 per inch: 30 rows at 300 dots per inch make 7.2
            // points.
            EXPECT_GE((bottom - top + 1) * 72.0 / dotsPerInch, output::kPrintedNumberPoints)
                << number << " at " << factor << "x and " << dotsPerInch << " dpi";
        }
        EXPECT_EQ(outside, plain) << factor << "x and " << dotsPerInch << " dpi";
        // Two digits take one plate, not two.
        EXPECT_NE(output::PrintedMapImage(map, thirty, factor, dotsPerInch),
                  output::PrintedMapImage(map, records, factor, dotsPerInch));
    }
}

} // namespace
