/*
 * Checks that paintInBands walks a picture from top to bottom in strips, painting and taking each
 * before it goes on, and that empty pictures and zero-row bands are handled before either callback
 * runs.
 */
#include "media/Bands.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace media {
namespace {

TEST(Bands, EachBandIsTakenAsPaintedBeforeTheNextIsPainted) {
  // The extra 1 keeps the strip at top 0 apart, since painted gives 0 and taken gives -1; top 4
  // gives 4 and -5.
  std::vector<int> steps;  // +top painted, -top - 1 taken
  paintInBands(
      5, 10, 4,
      [&](Bitmap& band, int top) {
        EXPECT_EQ(band.width(), 5);
        EXPECT_EQ(band.height(), top == 8 ? 2 : 4) << "the last band is what is left";
        EXPECT_EQ(band.getPixel32(4, band.height() - 1), 0u) << "transparent to start with";
        // The strip's own top goes into the pixel, so the taker can tell that it holds the strip
        // just painted.
        band.setPixel32(0, 0, 0xFF000000u | static_cast<uint32_t>(top));
        steps.push_back(top);
      },
      [&](const Bitmap& band, int top) {
        EXPECT_EQ(band.getPixel32(0, 0), 0xFF000000u | static_cast<uint32_t>(top));
        steps.push_back(-top - 1);
      });
  EXPECT_EQ(steps, (std::vector<int>{0, -1, 4, -5, 8, -9}));
}

TEST(Bands, NoPixelsPaintNothingAndBandsNeedRows) {
  int calls = 0;
  const auto paint = [&](Bitmap&, int) { ++calls; };
  const auto take = [&](const Bitmap&, int) { ++calls; };
  paintInBands(0, 10, 4, paint, take);
  paintInBands(5, 0, 4, paint, take);
  EXPECT_EQ(calls, 0);
  EXPECT_THROW(paintInBands(5, 10, 0, paint, take), std::invalid_argument);
}

}  // namespace
}  // namespace media
