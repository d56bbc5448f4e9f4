#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <vector>

#include "display/DamageRegion.h"

namespace {

using gpu::DamageRegion;
using gpu::PixelRect;

bool covered(const DamageRegion& region, int x, int y) {
  for (const PixelRect& r : region.rects())
    if (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1) return true;
  return false;
}

// However many rectangles come, the region keeps to its limit, stays inside
// the target and leaves no pixel of any of them out.
TEST(DamageRegion, CoversEveryPixelAddedWithinItsLimit) {
  std::mt19937 random(7);
  for (int round = 0; round < 40; ++round) {
    DamageRegion region;
    region.reset(120, 90);
    std::vector<PixelRect> added;
    const int count = 1 + round % 30;
    for (int i = 0; i < count; ++i) {
      const int x = static_cast<int>(random() % 140) - 10, y = static_cast<int>(random() % 110) - 10;
      const PixelRect r{x, y, x + 1 + static_cast<int>(random() % 30), y + 1 + static_cast<int>(random() % 20)};
      added.push_back(r);
      region.add(r);
    }
    ASSERT_LE(region.rects().size(), static_cast<std::size_t>(DamageRegion::maxRects));
    for (const PixelRect& r : region.rects()) {
      EXPECT_TRUE(PixelRect({0, 0, 120, 90}).contains(r));
      EXPECT_FALSE(r.empty());
    }
    for (const PixelRect& r : added)
      for (int y = std::max(r.y0, 0); y < std::min(r.y1, 90); ++y)
        for (int x = std::max(r.x0, 0); x < std::min(r.x1, 120); ++x)
          ASSERT_TRUE(covered(region, x, y)) << "round " << round << " pixel " << x << "," << y;
  }
}

TEST(DamageRegion, FarApartStaySeparateNeighboursMergeAndOutsideCountsForNothing) {
  DamageRegion region;
  region.reset(1000, 1000);
  region.add(PixelRect{0, 0, 100, 100});
  region.add(PixelRect{800, 800, 900, 900});
  EXPECT_EQ(region.rects().size(), 2u);
  EXPECT_EQ(region.area(), 2 * 100 * 100);

  region.add(PixelRect{100, 0, 200, 100});  // beside the first: one rectangle of both
  EXPECT_EQ(region.rects().size(), 2u);
  EXPECT_EQ(region.area(), 200 * 100 + 100 * 100);

  region.add(PixelRect{-50, -50, -1, 2000});
  region.add(PixelRect{10, 10, 20, 20});  // inside what is there
  EXPECT_EQ(region.rects().size(), 2u);
  EXPECT_FALSE(region.whole());

  // Whole pixels around a shape's bounds, with one to spare on each side.
  DamageRegion shape;
  shape.reset(1000, 1000);
  shape.add(10.5, 20.25, 30.75, 40.0);
  ASSERT_EQ(shape.rects().size(), 1u);
  EXPECT_EQ(shape.rects()[0], (PixelRect{9, 19, 32, 41}));

  // Bounds that are not numbers can be anywhere.
  shape.add(0, 0, std::numeric_limits<double>::quiet_NaN(), 1);
  EXPECT_TRUE(shape.whole());
}

}  // namespace
