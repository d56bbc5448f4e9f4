/*
 * Checks that a CoverageMask, one yes or no for each pixel, says yes exactly where a bitmap's
 * alpha is above zero. A mask is built from a whole bitmap at once, or made empty at a given size
 * and marked strip by strip, and both ways must agree. Questions outside the mask are answered
 * with no.
 */
#include "media/CoverageMask.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

TEST(CoverageMask, CoversEveryPixelThatShowsAtAllAndNothingElse) {
  // Wider than a word of bits, so rows do not line up with words.
  media::Bitmap page(70, 3, true, 0);
  page.setPixel32(0, 0, 0xFF000000);
  page.setPixel32(63, 1, 0x01FFFFFF);  // barely visible
  page.setPixel32(64, 1, 0x00FFFFFF);  // fully transparent, whatever its colour
  page.setPixel32(69, 2, 0x80FF0000);
  const media::CoverageMask mask(page);
  EXPECT_EQ(mask.width(), 70);
  EXPECT_EQ(mask.height(), 3);
  int covered = 0;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 70; ++x) covered += mask.covers(x, y);
  // Together with the three named pixels below, a total of three proves that no other pixel is
  // covered.
  EXPECT_EQ(covered, 3);
  EXPECT_TRUE(mask.covers(0, 0));
  EXPECT_TRUE(mask.covers(63, 1));
  EXPECT_FALSE(mask.covers(64, 1));
  EXPECT_TRUE(mask.covers(69, 2));
  for (const auto& [x, y] : {std::pair{-1, 0}, {70, 2}, {0, 3}, {0, -1}}) EXPECT_FALSE(mask.covers(x, y));
}

TEST(CoverageMask, RowsMarkedABandAtATimeCoverWhatTheWholeDoes) {
  media::Bitmap page(70, 5, true, 0);
  page.setPixel32(3, 0, 0xFF000000);
  // This is the first row of the second strip, so it is found at row 2 only if markRows adds the
  // strip's top.
  page.setPixel32(66, 2, 0x40FFFFFF);
  page.setPixel32(0, 4, 0xFF00FF00);
  media::CoverageMask banded(70, 5);
  for (const auto& [top, rows] : {std::pair{0, 2}, {2, 2}, {4, 1}}) {
    media::Bitmap band(70, rows, true, 0);
    band.copyPixels(page, {0, double(top), 70, double(rows)}, {0, 0});
    banded.markRows(band, top);
  }
  const media::CoverageMask whole(page);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 70; ++x) ASSERT_EQ(banded.covers(x, y), whole.covers(x, y)) << x << ", " << y;
  // Rows past the mask are left out.
  banded.markRows(media::Bitmap(70, 3, true, 0xFF000000), 4);
  // The strip's first row lands on row 4, the mask's last; its other two would be rows 5 and 6.
  EXPECT_TRUE(banded.covers(10, 4));
  EXPECT_FALSE(banded.covers(10, 5));
}

TEST(CoverageMask, OfADisposedBitmapCoversNothing) {
  media::Bitmap page(8, 8, false, 0xFFFFFFFF);
  page.dispose();
  const media::CoverageMask mask(page);
  // The mask takes the size left after disposal, not the 8 x 8 the page was made with.
  EXPECT_EQ(mask.width(), 0);
  EXPECT_FALSE(mask.covers(0, 0));
}

}  // namespace
