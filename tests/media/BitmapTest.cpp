/*
 * Checks Bitmap through its pixels: how sizes are rounded and clamped, how colours are stored and
 * read back, how fills and copies are clipped, and what is left after disposal. Colours go in and
 * come out as straight ARGB, while the stored words are premultiplied. Reads outside the picture
 * give 0 instead of failing, which several tests use to show that a bitmap is empty.
 */
#include "media/Bitmap.h"

#include <gtest/gtest.h>

namespace media {
namespace {

TEST(Bitmap, SizesAreWholePixels) {
  const Bitmap b(10.9, 3.2);
  EXPECT_EQ(b.width(), 10);
  EXPECT_EQ(b.height(), 3);
  const Bitmap negative(-4, 5);
  EXPECT_EQ(negative.width(), 0);
  EXPECT_EQ(negative.getPixel32(0, 0), 0u);
}

TEST(Bitmap, AnUnfilledBitmapHasItsSizeAndKeepsWhatIsWritten) {
  Bitmap b(Bitmap::Unfilled{}, 7, 3, false);
  EXPECT_EQ(b.width(), 7);
  EXPECT_EQ(b.height(), 3);
  EXPECT_FALSE(b.transparent());
  // Two rows of 7 pixels are 14 words apart, so rows follow each other without padding.
  EXPECT_EQ(b.row(2) - b.row(0), 14);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 7; ++x) b.row(y)[x] = 0xFF000000u | static_cast<uint32_t>(y * 7 + x);
  // Each pixel holds its own index: 2 * 7 + 6 = 20, which is 0x14. The copy below reads 1 * 7 + 3
  // = 10, or 0x0A.
  EXPECT_EQ(b.getPixel32(6, 2), 0xFF000014u);
  const Bitmap copy = b;
  EXPECT_EQ(copy.getPixel32(3, 1), 0xFF00000Au);
  const Bitmap negative(Bitmap::Unfilled{}, -2, 4);
  EXPECT_EQ(negative.width(), 0);
  EXPECT_EQ(negative.getPixel32(0, 0), 0u);
}

TEST(Bitmap, GetPixel32ReadsStraightArgbAndZeroOutside) {
  Bitmap b(4, 4, true, 0x00FFFFFF);
  // Transparent white is stored premultiplied, so it reads as 0.
  EXPECT_EQ(b.getPixel32(1, 1), 0u);
  b.setPixel32(2, 1, 0x80FF0000);
  EXPECT_EQ(b.getPixel32(2, 1), 0x80FF0000u);
  // Half alpha scales full red down to 0xFF * 0x80 / 0xFF = 0x80, and reading divides it out
  // again.
  EXPECT_EQ(b.data()[1 * 4 + 2], 0x80800000u) << "stored premultiplied";
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 4}, {100, 100}}) EXPECT_EQ(b.getPixel32(x, y), 0u);
}

TEST(Bitmap, OpaqueBitmapForcesFullAlpha) {
  Bitmap b(2, 2, false, 0x00123456);
  EXPECT_EQ(b.getPixel32(0, 0), 0xFF123456u);
  // The alpha of 0x10 is dropped, not blended: the colour channels come back unchanged.
  b.setPixel32(1, 1, 0x10ABCDEF);
  EXPECT_EQ(b.getPixel32(1, 1), 0xFFABCDEFu);
}

TEST(Bitmap, FillRectClipsToTheBitmap) {
  struct Case {
    core::Rect area;
    int expectedFilled;
  };
  // The first area covers -2 to 2 on both axes, so 2 x 2 pixels remain inside; the second reaches
  // just the corner pixel. An area wholly outside, or one of negative width, fills nothing.
  for (const Case& c : {Case{{-2, -2, 4, 4}, 4}, Case{{3, 3, 10, 10}, 1}, Case{{1, 1, 2, 2}, 4},
                        Case{{5, 0, 2, 2}, 0}, Case{{0, 0, -3, 2}, 0}}) {
    Bitmap b(4, 4, true, 0);
    b.fillRect(c.area, 0xFF00FF00);
    int filled = 0;
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) filled += b.getPixel32(x, y) == 0xFF00FF00u;
    EXPECT_EQ(filled, c.expectedFilled) << c.area.x << "," << c.area.y << " " << c.area.width << "x" << c.area.height;
  }
}

TEST(Bitmap, CopyPixelsClipsToSourceAndDestination) {
  Bitmap src(3, 3, true, 0);
  // Numbering from 1 leaves 0 free to mean a target pixel that was not written.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) src.setPixel32(x, y, 0xFF000000u | static_cast<uint32_t>(y * 3 + x + 1));

  struct Case {
    core::Rect area;
    core::Point dest;
    // Expected source index + 1 at each target pixel of a 3x3 target, 0 for untouched.
    std::array<uint32_t, 9> expected;
  };
  // Cutting the source area on its left or top moves the destination by the same amount. With the
  // area starting at -1, -1, source pixel 1 lands at 1, 1, which is index 4. With the destination
  // at -2, -2, just source pixel 2, 2 remains, so value 9 lands at index 0.
  const Case cases[] = {
      {{0, 0, 3, 3}, {0, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {{1, 1, 5, 5}, {0, 0}, {5, 6, 0, 8, 9, 0, 0, 0, 0}},   // source area runs past the source
      {{-1, -1, 3, 3}, {0, 0}, {0, 0, 0, 0, 1, 2, 0, 4, 5}},  // area starts before the source
      {{0, 0, 3, 3}, {2, 1}, {0, 0, 0, 0, 0, 1, 0, 0, 4}},    // runs past the destination
      {{0, 0, 3, 3}, {-2, -2}, {9, 0, 0, 0, 0, 0, 0, 0, 0}},  // starts before the destination
  };
  for (const Case& c : cases) {
    Bitmap dst(3, 3, true, 0);
    dst.copyPixels(src, c.area, c.dest);
    for (int i = 0; i < 9; ++i) {
      const uint32_t want = c.expected[i] ? 0xFF000000u | c.expected[i] : 0u;
      EXPECT_EQ(dst.getPixel32(i % 3, i / 3), want) << "pixel " << i << " dest " << c.dest.x << "," << c.dest.y;
    }
  }
}

TEST(Bitmap, DisposeIsObservableAndSafeToRepeat) {
  Bitmap b(4, 4, true, 0xFFFFFFFF);
  b.dispose();
  b.dispose();
  EXPECT_TRUE(b.disposed());
  EXPECT_EQ(b.getPixel32(0, 0), 0u);
  // Writes to a disposed bitmap are dropped without an error, and the read that follows still
  // gives 0.
  b.fillRect(b.rect(), 0xFF000000);
  b.setPixel32(0, 0, 0xFF000000);
  EXPECT_EQ(b.getPixel32(0, 0), 0u);
}

}  // namespace
}  // namespace media
