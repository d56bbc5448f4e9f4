/*
 * Packs bitmaps and checks that unpacking gives back the same stored pixels, whether the page goes
 * through whole or in pieces. drawnPage() supplies most of the test pages. Rows go in from the top
 * down with packRows(), each piece starting where the last one ended and covering whole bands
 * unless it reaches the bottom. unpackRows() can give back only rows already packed.
 */
#include "media/PackedBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace {

// A page as drawing makes them: mostly transparent, with flat shapes and a
// soft edge, and a height no whole number of bands fills.
media::Bitmap drawnPage(int width, int height) {
  media::Bitmap page(width, height, true, 0);
  // On the 1 by 1 page this rectangle lies wholly outside, and the two loops below still set the
  // single pixel.
  page.fillRect({10, 10, 200, 90}, 0xFF204060);
  for (int x = 0; x < width; ++x) page.setPixel32(x, height - 1, (static_cast<uint32_t>(x % 256) << 24) | 0xC08040);
  // Every seventh row gets one half-transparent dot, at x = 217 for y = 7 on a page 300 wide.
  for (int y = 0; y < height; y += 7) page.setPixel32((y * 31) % width, y, 0x80FFFFFF);
  return page;
}

TEST(PackedBitmap, UnpacksToThePixelsItPackedAtAFractionOfTheirSize) {
  const struct {
    int width, height;
    bool transparent;
  } cases[] = {{300, 517, true}, {256, 64, true}, {1, 1, true}, {40, 130, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    media::Bitmap page = c.transparent ? drawnPage(c.width, c.height) : media::Bitmap(c.width, c.height, false, 0xFF336699);
    const media::PackedBitmap packed(page);
    const media::BitmapPtr back = packed.unpack();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width(), c.width);
    EXPECT_EQ(back->height(), c.height);
    EXPECT_EQ(back->transparent(), c.transparent);
    const std::size_t pixels = static_cast<std::size_t>(c.width) * c.height;
    EXPECT_TRUE(std::equal(page.data(), page.data() + pixels, back->data())) << "pixel for pixel";
    // Small pages are exempt. The 300 by 517 page takes 155100 * 4 = 620400 bytes, so its packed
    // form must stay under 62040.
    if (pixels > 10000) {
      EXPECT_LT(packed.packedBytes() * 10, pixels * 4) << "a tenth of the bitmap at most";
    }
  }
}

TEST(PackedBitmap, StaysWholeWhenItsBitmapGoesAndRefusesADisposedOne) {
  auto page = std::make_shared<media::Bitmap>(drawnPage(128, 200));
  const media::Bitmap before = *page;
  const media::PackedBitmap packed(*page);
  page->dispose();
  const media::BitmapPtr back = packed.unpack();
  EXPECT_TRUE(std::equal(before.data(), before.data() + 128 * 200, back->data()));
  // back is still held, so a new bitmap cannot happen to get its address.
  EXPECT_NE(packed.unpack(), back) << "each unpack is a bitmap of its own";
  EXPECT_THROW(media::PackedBitmap{*page}, std::invalid_argument);
}

// A page drawn a band at a time is packed as the whole would be, and goes
// up a band at a time from the packed copy.
TEST(PackedBitmap, RowsPackedAndUnpackedABandAtATimeAreThoseOfTheWhole) {
  const media::Bitmap page = drawnPage(300, 517);
  const int band = 3 * media::PackedBitmap::bandRows;
  const auto rowsOf = [&](int top) {
    media::Bitmap rows(300, std::min(band, 517 - top), true, 0);
    rows.copyPixels(page, {0, double(top), 300, double(rows.height())}, {0, 0});
    return rows;
  };
  media::PackedBitmap packed(300, 517, true);
  for (int top = 0; top < 517; top += band) packed.packRows(rowsOf(top), top);
  EXPECT_EQ(packed.packedBytes(), media::PackedBitmap(page).packedBytes());
  const media::BitmapPtr whole = packed.unpack();
  EXPECT_TRUE(std::equal(page.data(), page.data() + 300 * 517, whole->data()));
  for (int top = 0; top < 517; top += band) {
    media::Bitmap rows(300, std::min(band, 517 - top), true, 0);
    packed.unpackRows(rows, top);
    const media::Bitmap want = rowsOf(top);
    ASSERT_TRUE(std::equal(want.data(), want.data() + 300 * rows.height(), rows.data())) << "rows from " << top;
  }
}

TEST(PackedBitmap, RowsOutOfStepWithItsBandsAreRefused) {
  const int band = media::PackedBitmap::bandRows;
  media::PackedBitmap packed(40, 3 * band, true);
  const media::Bitmap rows(40, band, true, 0);
  EXPECT_THROW(packed.packRows(rows, band), std::invalid_argument) << "ahead of what was packed";
  EXPECT_THROW(packed.packRows(media::Bitmap(41, band, true, 0), 0), std::invalid_argument) << "too wide";
  // A piece may end inside a band only at the bottom of the page, and this page is three bands
  // tall.
  EXPECT_THROW(packed.packRows(media::Bitmap(40, band - 1, true, 0), 0), std::invalid_argument) << "part of a band";
  // Accepted at row 0, so the refused calls above left nothing packed.
  packed.packRows(rows, 0);
  // Three bands starting one band down would end at 4 * band, past the page's 3 * band rows.
  EXPECT_THROW(packed.packRows(media::Bitmap(40, 3 * band, true, 0), band), std::invalid_argument) << "past the end";
  media::Bitmap out(40, band, true, 0);
  EXPECT_THROW(packed.unpackRows(out, band), std::invalid_argument) << "not packed yet";
  EXPECT_NO_THROW(packed.unpackRows(out, 0));
}

}  // namespace
