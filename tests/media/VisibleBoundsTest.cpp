/*
 * Checks that visibleBounds returns the smallest rectangle around the pixels with a non-zero
 * alpha, and no value when there are none or the bitmap is disposed.
 */
#include "media/VisibleBounds.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

struct Case {
  const char* what;
  std::vector<std::pair<int, int>> pixels;  // set to a barely visible grey
  std::optional<core::Rect> bounds;
};

TEST(VisibleBounds, IsTheSmallestRectangleOfEveryPixelThatShowsAtAll) {
  // In "a middle run" x spans 2 to 4 and y spans 1 to 3, so the rectangle starts at 2, 1 and is 3
  // by 3.
  const Case cases[] = {
      {"nothing", {}, std::nullopt},
      {"the first pixel", {{0, 0}}, core::Rect{0, 0, 1, 1}},
      {"the last pixel", {{6, 4}}, core::Rect{6, 4, 1, 1}},
      {"two corners", {{6, 0}, {0, 4}}, core::Rect{0, 0, 7, 5}},
      {"a middle run", {{2, 1}, {4, 1}, {3, 3}}, core::Rect{2, 1, 3, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Filled with white of alpha 0, so a search that looked at colour instead of alpha would
    // report the whole bitmap.
    media::Bitmap bitmap(7, 5, true, 0x00FFFFFF);
    // Alpha 1 of 255 is the faintest a pixel can be and still count.
    for (const auto& [x, y] : c.pixels) bitmap.setPixel32(x, y, 0x01808080);
    const auto bounds = media::visibleBounds(bitmap);
    ASSERT_EQ(bounds.has_value(), c.bounds.has_value());
    if (!bounds) continue;
    EXPECT_EQ(bounds->x, c.bounds->x);
    EXPECT_EQ(bounds->y, c.bounds->y);
    EXPECT_EQ(bounds->width, c.bounds->width);
    EXPECT_EQ(bounds->height, c.bounds->height);
  }
}

TEST(VisibleBounds, AnOpaqueOrADisposedBitmap) {
  media::Bitmap opaque(3, 2, false, 0xFF000000);
  const auto whole = media::visibleBounds(opaque);
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->width, 3);
  EXPECT_EQ(whole->height, 2);
  opaque.dispose();
  EXPECT_FALSE(media::visibleBounds(opaque));
}

}  // namespace
