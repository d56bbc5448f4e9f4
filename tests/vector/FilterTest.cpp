/*
 * Runs the filters on real pixels and compares the result with values worked out separately. Most
 * tests hand a bitmap's own memory to applyFilter through view(), so the image is overwritten;
 * whatever is expected from the unfiltered alpha has to be computed first, with alphaOf() and
 * referenceBlur(). The last two tests go through vec::draw instead, to check how a filter's size
 * and reach behave once objects are scaled or lie outside the target.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "media/Bitmap.h"
#include "vector/Draw.h"
#include "vector/FilterEffects.h"
#include "vector/Shape.h"
#include "vector/Sprite.h"

namespace {

// Straightforward box blur, as a reference: each pass averages a window of
// 2r + 1 pixels with zeros beyond the edges, across and then down.
std::vector<double> referenceBlur(std::vector<double> v, int w, int h, int r, int passes) {
  // Each pass feeds the next: across from v into t, then down from t back into v. What spreads
  // past the image's edge is dropped, so it cannot come back in a later pass.
  for (int p = 0; p < passes; ++p) {
    std::vector<double> t(v.size());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        double s = 0;
        for (int k = -r; k <= r; ++k)
          if (x + k >= 0 && x + k < w) s += v[y * w + x + k];
        // The divisor is the full window even where part of it lies outside the image. With r = 4,
        // the first pixel inside an opaque edge sees 5 of 9 pixels, so 255 becomes about 142.
        t[y * w + x] = s / (2 * r + 1);
      }
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        double s = 0;
        for (int k = -r; k <= r; ++k)
          if (y + k >= 0 && y + k < h) s += t[(y + k) * w + x];
        v[y * w + x] = s / (2 * r + 1);
      }
  }
  return v;
}

// An opaque 20 x 20 square in the middle of a 60 x 60 transparent image.
media::Bitmap squareImage(uint32_t argb) {
  media::Bitmap b(60, 60, true, 0);
  b.fillRect({20, 20, 20, 20}, argb);
  return b;
}

std::vector<double> alphaOf(const media::Bitmap& b) {
  std::vector<double> a;
  for (int y = 0; y < b.height(); ++y)
    for (int x = 0; x < b.width(); ++x) a.push_back(b.row(y)[x] >> 24);
  return a;
}

// Straight colour read back from premultiplied pixels is only as exact as the alpha allows.
void expectColour(uint32_t argb, uint32_t rgb) {
  // At alpha 255 the slack is 2 levels, at alpha 51 it is 6. The max keeps a fully transparent
  // pixel from dividing by zero.
  const double slack = 1 + 255.0 / std::max(1u, argb >> 24);
  for (const int shift : {16, 8, 0})
    EXPECT_NEAR(static_cast<double>((argb >> shift) & 0xFF), static_cast<double>((rgb >> shift) & 0xFF), slack);
}

// The view holds a pointer into the bitmap, not a copy, so the bitmap must outlive it and
// filtering the view changes the bitmap.
vec::PixelView view(media::Bitmap& b) { return {b.data(), b.width(), b.height(), b.strideBytes()}; }

TEST(Filters, BlurIsQualityPassesOfABoxBlurOnEveryChannel) {
  for (const int quality : {1, 2, 3}) {
    SCOPED_TRACE(quality);
    media::Bitmap b = squareImage(0xFF2040C0);
    // A blur of 8 is matched by a radius of 4, a window of 9 pixels. This must come before
    // applyFilter, which replaces the alpha read here.
    const auto expected = referenceBlur(alphaOf(b), 60, 60, 4, quality);
    vec::applyFilter(vec::BlurFilter{8, 8, quality}, view(b));
    double worst = 0;
    for (int i = 0; i < 60 * 60; ++i) {
      const uint32_t p = b.data()[i];
      worst = std::max(worst, std::abs((p >> 24) - expected[i]));
      // Premultiplied colour stays in proportion to alpha: the colour itself does not bleed.
      if ((p >> 24) > 40) {
        // Fainter pixels are skipped because too little colour survives in them. At alpha 40 one
        // premultiplied step is already worth about 6 levels, close to the 8 allowed.
        EXPECT_NEAR(media::Bitmap::unpremultiply(p) & 0xFF, 0xC0, 8);
      }
    }
    // The allowance grows with the passes because each one can add rounding of its own, while the
    // reference stays in doubles.
    EXPECT_LE(worst, quality + 0.5);
  }
}

// A black shape, like a shadow's, takes the blur's alpha-only path; a
// coloured one the path over every channel. Their alpha must agree exactly.
TEST(Filters, BlurOfABlackShapeHasTheAlphaOfTheSameShapeInColourAndStaysBlack) {
  struct Case {
    double blurX, blurY;
    int quality;
  };
  // The sizes include fractions, two very unequal axes and an axis with no blur at all, so both
  // paths must treat such sizes alike.
  for (const Case c : {Case{8, 8, 1}, Case{7.8, 7.1, 3}, Case{40, 3, 2}, Case{0, 12, 1}}) {
    SCOPED_TRACE(testing::Message() << c.blurX << " x " << c.blurY << " q" << c.quality);
    media::Bitmap black(61, 47, true, 0), coloured(61, 47, true, 0);
    for (media::Bitmap* b : {&black, &coloured}) {
      const uint32_t rgb = b == &black ? 0 : 0x2040C0;
      b->fillRect({3, 0, 20, 20}, 0xFF000000 | rgb);
      // This block ends at x = 61 and y = 47, right on the image's far edges, and starts from half
      // alpha, while the first block touches the top row.
      b->fillRect({30, 25, 31, 22}, 0x80000000 | rgb);
      vec::applyFilter(vec::BlurFilter{c.blurX, c.blurY, c.quality}, view(*b));
    }
    ASSERT_EQ(alphaOf(black), alphaOf(coloured));
    EXPECT_TRUE(std::all_of(black.data(), black.data() + 61 * 47, [](uint32_t p) { return (p & 0x00FFFFFF) == 0; }));
  }
}

TEST(Filters, OuterGlowTintsTheBlurredAlphaBeneathTheShape) {
  media::Bitmap b = squareImage(0xFFFFFFFF);
  const auto blurred = referenceBlur(alphaOf(b), 60, 60, 5, 2);
  vec::applyFilter(vec::GlowFilter{0x0099CC, 1, 10, 10, 2, 2, false, false}, view(b));
  EXPECT_EQ(b.getPixel32(30, 30), 0xFFFFFFFFu) << "the shape stays on top";
  for (const int x : {12, 15, 18}) {
    SCOPED_TRACE(x);
    const uint32_t p = b.getPixel32(x, 30);
    expectColour(p, 0x0099CC);
    // Strength 2 doubles the blurred alpha, capped at 255. At x = 12 only the offsets 8, 9 and 10
    // reach the square, 3 + 2 + 1 of 121 parts, so about 12.5 before doubling and 25 after.
    EXPECT_NEAR(p >> 24, std::min(255.0, blurred[30 * 60 + x] * 2), 3);
  }
  EXPECT_EQ(b.getPixel32(2, 30), 0u) << "beyond the reach of the blur";
}

TEST(Filters, KnockoutGlowLeavesOnlyTheHaloWithTheShapeCutOut) {
  media::Bitmap b = squareImage(0xFFFF0000);
  // Two passes of radius 20 reach past the image's border, so the filter has to agree with the
  // reference on what is lost there.
  const auto blurred = referenceBlur(alphaOf(b), 60, 60, 20, 2);
  vec::applyFilter(vec::GlowFilter{0x0099CC, 1, 40, 40, 2, 2, false, true}, view(b));
  // The glow covers the square's own area too, so each of its pixels is checked for complete
  // removal, not just the middle.
  for (int y = 20; y < 40; ++y)
    for (int x = 20; x < 40; ++x) ASSERT_EQ(b.getPixel32(x, y) >> 24, 0u) << x << "," << y;
  for (const int x : {2, 10, 17}) {
    SCOPED_TRACE(x);
    const uint32_t halo = b.getPixel32(x, 30);
    EXPECT_NEAR(halo >> 24, std::min(255.0, blurred[30 * 60 + x] * 2), 3);
    expectColour(halo, 0x0099CC);
  }
}

TEST(Filters, InnerGlowStaysInsideTheShape) {
  media::Bitmap b = squareImage(0xFFFFFFFF);
  vec::applyFilter(vec::GlowFilter{0xFF0000, 1, 6, 6, 2, 1, true, false}, view(b));
  EXPECT_EQ(b.getPixel32(18, 30), 0u);
  const uint32_t edge = b.getPixel32(20, 30);
  // The glow may tint the edge but must not change its alpha, or the shape's outline would soften.
  EXPECT_EQ(edge >> 24, 255u);
  EXPECT_GT((edge >> 16) & 0xFF, (edge >> 8) & 0xFF) << "red glow on the inner edge";
  EXPECT_EQ(b.getPixel32(30, 30), 0xFFFFFFFFu) << "the middle is out of the glow's reach";
}

TEST(Filters, DropShadowFallsAtItsAngleAndDistance) {
  media::Bitmap b = squareImage(0xFFFFFFFF);
  vec::DropShadowFilter shadow;
  shadow.distance = 8;
  shadow.angle = 90;  // straight down
  shadow.blurX = shadow.blurY = 2;
  vec::applyFilter(shadow, view(b));
  // The shadow covers y 28..47 and the square ends at 39, so row 44 shows the shadow alone.
  EXPECT_EQ(b.getPixel32(30, 44), 0xFF000000u);
  EXPECT_EQ(b.getPixel32(30, 16), 0u);
  EXPECT_EQ(b.getPixel32(30, 30), 0xFFFFFFFFu);
  const vec::FilterReach reach = vec::filterReach(shadow);
  // A blur of 2 reaches one pixel. The distance adds 8 only on the side where the shadow falls,
  // giving 9 below; the top keeps its 1 although the shadow moves away from it.
  EXPECT_EQ(reach.top, 1);
  EXPECT_EQ(reach.bottom, 9);
}

TEST(Filters, SizesArePixelsOfTheTargetNotScaledByAncestors) {
  auto holder = std::make_shared<vec::Sprite>();
  auto scaled = std::make_shared<vec::Sprite>();
  scaled->setScaleX(4);
  scaled->setScaleY(4);
  auto square = std::make_shared<vec::Shape>();
  square->graphics().beginFill(0xFFFFFF);
  square->graphics().drawRect(10, 10, 10, 10);  // 40..80 on the target
  square->graphics().endFill();
  square->setFilters({vec::GlowFilter{0x000000, 1, 20, 20, 4, 1, false, false}});
  holder->addChild(scaled);
  scaled->addChild(square);
  media::Bitmap target(120, 120, true, 0);
  vec::draw(target, *holder);
  EXPECT_GT(target.getPixel32(34, 60) >> 24, 0u) << "within ten pixels";
  // A glow of 20 reaches 10 pixels, from the square's edge at 40 out to 30. Multiplied by the
  // parent's scale of 4 it would reach 40 pixels and cover x = 28.
  EXPECT_EQ(target.getPixel32(28, 60), 0u) << "a glow scaled with its parent would reach here";
  EXPECT_EQ(target.getPixel32(60, 60), 0xFFFFFFFFu);
}

TEST(Filters, TheHaloOfAnObjectPastTheEdgeStillComesIn) {
  auto holder = std::make_shared<vec::Sprite>();
  auto square = std::make_shared<vec::Shape>();
  square->graphics().beginFill(0xFFFFFF);
  square->graphics().drawRect(-30, 0, 25, 20);  // ends five pixels left of the target
  square->graphics().endFill();
  square->setFilters({vec::GlowFilter{0xFF0000, 1, 20, 20, 4, 1, false, false}});
  holder->addChild(square);
  media::Bitmap target(40, 20, true, 0);
  vec::draw(target, *holder);
  // The square ends at x = -5 and its glow reaches ten pixels further, to about 5. Bounds leave
  // filters out, so a draw that skipped objects by their bounds alone would lose this halo.
  EXPECT_GT(target.getPixel32(0, 10) >> 24, 0u);
}

}  // namespace
