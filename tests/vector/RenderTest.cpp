/*
 * These tests check the pixels that vec::draw leaves in a bitmap. Each builds a small tree under a
 * holder sprite, draws it into a fresh target and reads pixels with getPixel32, which returns
 * colour not multiplied by alpha. The holder matters because vec::draw ignores the source's own
 * transform, alpha, filters and mask, so whatever is to be tested must sit on a child. Sample
 * points lie well clear of edges unless the edge itself is the subject, and expected values are
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "media/Bitmap.h"
#include "vector/Bitmap.h"
#include "vector/Draw.h"
#include "vector/Shape.h"
#include "vector/Sprite.h"

namespace {

uint32_t alphaAt(const media::Bitmap& b, int x, int y) { return b.getPixel32(x, y) >> 24; }

// Here x and y go into the drawing and the object itself stays at the origin. Scaling such a shape
// therefore also moves a rectangle that does not start at 0.
std::shared_ptr<vec::Shape> filledRect(uint32_t rgb, double x, double y, double w, double h, double alpha = 1) {
  auto s = std::make_shared<vec::Shape>();
  s->graphics().beginFill(rgb, alpha);
  s->graphics().drawRect(x, y, w, h);
  s->graphics().endFill();
  return s;
}

// A quadratic from (10, 90) through control (50, 10) to (90, 90), closed
// along y = 90. Its x runs linearly in t, so the curve is y = 90 - 160t + 160t².
TEST(Render, QuadraticCurveFillsExactlyItsOutline) {
  auto s = std::make_shared<vec::Shape>();
  s->graphics().beginFill(0x000000);
  // No line back to the start is drawn: filling closes the outline along y = 90, and the area
  // check below depends on that edge.
  s->graphics().moveTo(10, 90);
  s->graphics().curveTo(50, 10, 90, 90);
  s->graphics().endFill();
  auto holder = std::make_shared<vec::Sprite>();
  holder->addChild(s);
  media::Bitmap target(100, 100, true, 0);
  vec::draw(target, *holder);

  // The curve is highest at t = 0.5, where y = 90 - 80 + 40 = 50, halfway to the control point.
  const auto curveY = [](double t) { return 90 - 160 * t + 160 * t * t; };
  int wrong = 0;
  double ink = 0;
  for (int py = 0; py < 100; ++py) {
    for (int px = 0; px < 100; ++px) {
      const double x = px + 0.5, y = py + 0.5;
      // The closing edge is treated as an endless line at y = 90, so pixels beside its two ends
      // are spared from the strict check as well.
      double nearest = std::abs(y - 90);
      for (int i = 0; i <= 2000; ++i) {
        const double t = i / 2000.0;
        // The distance to the curve is taken from 2001 sample points. Neighbours are at most about
        // 0.09 pixels apart, fine enough for a limit of one pixel.
        nearest = std::min(nearest, std::hypot(x - (10 + 80 * t), y - curveY(t)));
      }
      // x runs linearly from 10 to 90, so (x - 10) / 80 gives back t. The range checks on x come
      // first, since the formula describes the curve only for t between 0 and 1.
      const bool inside = x > 10 && x < 90 && y < 90 && y > curveY((x - 10) / 80);
      const uint32_t a = alphaAt(target, px, py);
      // Partly covered pixels count by their share, so the sum estimates the filled area, edges
      // included.
      ink += a / 255.0;
      if (nearest > 1.0 && a != (inside ? 255u : 0u)) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0) << "pixels more than a pixel from the outline must be fully in or out";
  // The height over the base is 160 * (t - t²), whose integral over t is 160 / 6. Times the width
  // of 80 that is about 2133 pixels, with 1% or about 21 allowed.
  EXPECT_NEAR(ink, 80.0 * 160.0 / 6.0, 80.0 * 160.0 / 6.0 * 0.01) << "area under the curve";
}

TEST(Render, SelfCrossingOutlineFillsWholeNotWithAHole) {
  // A five-pointed star drawn as one crossing outline: even-odd would leave its centre empty.
  auto s = std::make_shared<vec::Shape>();
  s->graphics().beginFill(0x000000);
  for (int i = 0; i < 5; ++i) {
    // Each step turns 4π/5, or 144 degrees, and so skips one point of the star, which makes the
    // lines cross. The first point is at the top, (50, 5).
    const double a = -M_PI / 2 + i * 4 * M_PI / 5;
    const double x = 50 + 45 * std::cos(a), y = 50 + 45 * std::sin(a);
    if (i == 0) s->graphics().moveTo(x, y);
    else s->graphics().lineTo(x, y);
  }
  s->graphics().endFill();
  auto holder = std::make_shared<vec::Sprite>();
  holder->addChild(s);
  media::Bitmap target(100, 100, true, 0);
  vec::draw(target, *holder);
  // The outline winds round the centre twice. That is not zero, so the non-zero rule fills it,
  // while even-odd would count two crossings and leave it empty.
  EXPECT_EQ(alphaAt(target, 50, 52), 255u);
  EXPECT_EQ(alphaAt(target, 50, 20), 255u);  // a point of the star
  EXPECT_EQ(alphaAt(target, 5, 95), 0u);
}

TEST(Render, DrawingAddsToWhatTheShapeHolds) {
  auto s = filledRect(0xFF0000, 0, 0, 10, 10);
  // The first rectangle's fill has already ended. A second beginFill must append to the drawing
  // and not start it over, so both colours are expected below.
  s->graphics().beginFill(0x0000FF);
  s->graphics().drawRect(20, 0, 10, 10);
  s->graphics().endFill();
  auto holder = std::make_shared<vec::Sprite>();
  holder->addChild(s);
  media::Bitmap target(40, 10, true, 0);
  vec::draw(target, *holder);
  EXPECT_EQ(target.getPixel32(5, 5), 0xFFFF0000u);
  EXPECT_EQ(target.getPixel32(25, 5), 0xFF0000FFu);
}

TEST(Render, MaskClipsToItsFilledAreaAndIsNotDrawnItself) {
  auto holder = std::make_shared<vec::Sprite>();
  auto picture = filledRect(0xFF0000, 0, 0, 100, 100);
  auto outline = std::make_shared<vec::Shape>();
  outline->graphics().beginFill(0x0000FF);
  outline->graphics().drawCircle(50, 50, 30);
  outline->graphics().endFill();
  holder->addChild(picture);
  holder->addChild(outline);
  // From here the circle only limits where the picture shows. It reaches 30 pixels from (50, 50),
  // so (50, 25) is inside and (50, 15) outside.
  picture->setMask(outline);

  media::Bitmap target(100, 100, true, 0);
  vec::draw(target, *holder);
  EXPECT_EQ(target.getPixel32(50, 50), 0xFFFF0000u) << "inside the mask: the picture, not the blue mask";
  EXPECT_EQ(target.getPixel32(50, 25), 0xFFFF0000u);
  EXPECT_EQ(target.getPixel32(5, 5), 0u);
  EXPECT_EQ(target.getPixel32(50, 15), 0u);

  // The mask follows its own transform.
  outline->setX(30);
  media::Bitmap moved(100, 100, true, 0);
  vec::draw(moved, *holder);
  // The circle's centre is now at x = 80, so a pixel at 85 shows the picture, while one at 30 is
  // about 50 away and shows nothing.
  EXPECT_EQ(moved.getPixel32(85, 50), 0xFFFF0000u);
  EXPECT_EQ(moved.getPixel32(30, 50), 0u);

  // Taking the mask away restores the whole picture and shows the outline again.
  picture->setMask(nullptr);
  media::Bitmap plain(100, 100, true, 0);
  vec::draw(plain, *holder);
  EXPECT_EQ(plain.getPixel32(5, 5), 0xFFFF0000u);
  // The circle still stands 30 to the right and was added after the picture, so it paints over it
  // at (80, 50).
  EXPECT_EQ(plain.getPixel32(80, 50), 0xFF0000FFu);
}

TEST(Render, DrawUsesTheSourcesOwnCoordinatesButEverythingBelowIt) {
  auto holder = std::make_shared<vec::Sprite>();
  // Each setting below would spoil the result if it were applied: the shift moves the child off
  // the target, the colour transform turns it black, the blur spreads it past its edge and the 1 x
  // 1 mask hides it.
  holder->setX(500);
  holder->setScaleX(3);
  holder->setRotation(30);
  holder->setAlpha(0.2);
  holder->setColorTransform({0, 0, 0, 1, 0, 0, 0, 0});
  holder->setFilters({vec::BlurFilter{20, 20, 3}});
  auto hidden = filledRect(0, 0, 0, 1, 1);
  holder->setMask(hidden);
  auto child = filledRect(0x00FF00, 0, 0, 10, 10);
  child->setX(10);
  child->setY(10);
  child->setAlpha(0.5);
  holder->addChild(child);

  media::Bitmap target(40, 40, true, 0);
  vec::draw(target, *holder);
  // The child's 0.5 gives 127.5, rounded up to 128. With the holder's 0.2 applied too it would be
  // about 26.
  EXPECT_EQ(target.getPixel32(15, 15) >> 24, 128u) << "the child's own alpha applies";
  EXPECT_EQ(target.getPixel32(15, 15) & 0xFFFFFF, 0x00FF00u) << "the holder's colour transform does not";
  EXPECT_EQ(target.getPixel32(9, 15), 0u) << "nor its filter";

  // An extra matrix and colour transform apply on top.
  media::Bitmap shifted(40, 40, true, 0);
  const vec::Matrix m = vec::Matrix::translation(5, 0);
  const vec::ColorTransform red{0, 0, 0, 1, 255, 0, 0, 0};
  // The matrix moves the child from x 10 to 20 to x 15 to 25, so 12 is empty and 18 is filled. The
  // transform drops green, adds 255 of red and leaves alpha alone, so the half alpha stays as
  // 0x80.
  vec::draw(shifted, *holder, &m, &red);
  EXPECT_EQ(shifted.getPixel32(12, 15), 0u);
  EXPECT_EQ(shifted.getPixel32(18, 15), 0x80FF0000u);
}

TEST(Render, TransparentWhiteTargetReadsZeroWhereNothingWasDrawn) {
  media::Bitmap piece(20, 20, true, 0x00FFFFFF);
  auto holder = std::make_shared<vec::Sprite>();
  holder->addChild(filledRect(0x336699, 5, 5, 5, 5));
  vec::draw(piece, *holder);
  // The target was filled with white at alpha 0, but a fully transparent pixel reads as plain 0
  // with no colour left. Reading outside the bitmap, as in the last two checks, gives 0 too.
  EXPECT_EQ(piece.getPixel32(0, 0), 0u);
  EXPECT_EQ(piece.getPixel32(7, 7), 0xFF336699u);
  EXPECT_EQ(piece.getPixel32(-1, 7), 0u);
  EXPECT_EQ(piece.getPixel32(20, 7), 0u);

  // Drawn onto a transparent black canvas, the untouched pixels still read 0: the hit test relies on it.
  media::Bitmap canvas(30, 30, true, 0);
  auto shown = std::make_shared<vec::Sprite>();
  shown->addChild(std::make_shared<vec::Bitmap>(std::make_shared<media::Bitmap>(piece), true));
  vec::draw(canvas, *shown);
  EXPECT_EQ(canvas.getPixel32(2, 2), 0u);
  EXPECT_EQ(canvas.getPixel32(7, 7), 0xFF336699u);
}

TEST(Render, ColourTransformsTintShapesAndBitmapsAlike) {
  const vec::ColorTransform half{0.5, 1, 0, 1, 0, 0, 100, 0};
  auto tile = std::make_shared<media::Bitmap>(4, 4, true, 0xFFC0C0C0);
  auto holder = std::make_shared<vec::Sprite>();
  auto shape = filledRect(0xC0C0C0, 0, 0, 4, 4);
  auto bitmap = std::make_shared<vec::Bitmap>(tile);
  bitmap->setX(4);
  shape->setColorTransform(half);
  bitmap->setColorTransform(half);
  holder->addChild(shape);
  holder->addChild(bitmap);
  media::Bitmap target(8, 4, true, 0);
  vec::draw(target, *holder);
  // Worked from 0xC0 = 192: red 192 * 0.5 = 96 or 0x60, green unchanged, blue 192 * 0 + 100 =
  // 0x64. The offset is added after the multiplication, otherwise blue would be 0.
  EXPECT_EQ(target.getPixel32(1, 1), 0xFF60C064u);
  EXPECT_EQ(target.getPixel32(5, 1), 0xFF60C064u);
}

TEST(Render, BitmapSmoothingBlendsOnlyWhenAskedFor) {
  auto tile = std::make_shared<media::Bitmap>(2, 1, true, 0);
  tile->setPixel32(0, 0, 0xFF000000);
  tile->setPixel32(1, 0, 0xFFFFFFFF);
  const auto middle = [&](bool smoothing) {
    auto holder = std::make_shared<vec::Sprite>();
    auto b = std::make_shared<vec::Bitmap>(tile, smoothing);
    b->setScaleX(10);
    holder->addChild(b);
    media::Bitmap target(20, 1, true, 0);
    vec::draw(target, *holder);
    // Pixel 9 has its centre at 9.5, which is 0.95 in the unscaled bitmap. Unsmoothed it lies in
    // the black pixel. Smoothed it is 0.45 of the way between the pixel centres at 0.5 and 1.5,
    // about 115, and the limits of 60 and 200 leave room for other ways of blending.
    return target.getPixel32(9, 0) & 0xFF;
  };
  EXPECT_EQ(middle(false), 0u);
  const uint32_t blended = middle(true);
  EXPECT_GT(blended, 60u);
  EXPECT_LT(blended, 200u);
}

TEST(Render, ScaledAwayObjectsDrawNothingAndBreakNothing) {
  auto holder = std::make_shared<vec::Sprite>();
  auto flat = filledRect(0xFF0000, 0, 0, 10, 10);
  // A scale of 0 gives a matrix that cannot be inverted and an area without height, and the glow
  // must cope with both. The box added next has to be drawn as usual.
  flat->setScaleY(0);
  flat->setFilters({vec::GlowFilter{}});
  holder->addChild(flat);
  holder->addChild(filledRect(0x00FF00, 0, 0, 10, 10));
  media::Bitmap target(10, 10, true, 0);
  vec::draw(target, *holder);
  EXPECT_EQ(target.getPixel32(5, 5), 0xFF00FF00u);
}

}  // namespace
