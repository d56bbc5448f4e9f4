/*
 * Checks that alpha fades an object as one finished picture instead of fading each part as it is
 * painted. Every test draws through overWhite() onto opaque white, then compares pixels where one
 * part lies alone with pixels where parts overlap, and both with the blend that fadedBlue()
 * computes. The alpha comes from the object, an ancestor, a colour transform or the draw call
 * itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "media/Bitmap.h"
#include "vector/Draw.h"
#include "vector/Shape.h"
#include "vector/Sprite.h"

namespace {

constexpr uint32_t kBlue = 0x2050C0;

std::shared_ptr<vec::Shape> square(double x, double y) {
  auto s = std::make_shared<vec::Shape>();
  s->graphics().beginFill(kBlue);
  s->graphics().drawRect(x, y, 40, 40);
  s->graphics().endFill();
  return s;
}

// Two opaque squares overlapping in 20..40 x 20..40.
std::shared_ptr<vec::Sprite> twoSquares() {
  auto s = std::make_shared<vec::Sprite>();
  s->addChild(square(0, 0));
  s->addChild(square(20, 20));
  return s;
}

// `object` drawn over opaque white, as the holder's child.
media::Bitmap overWhite(const vec::DisplayObjectPtr& object, const vec::ColorTransform* color = nullptr) {
  // The holder makes the object a child, so its own alpha, transform and filters take part in the
  // draw. The colour transform, when given, belongs to the draw call and covers the whole holder.
  auto holder = std::make_shared<vec::Sprite>();
  holder->addChild(object);
  media::Bitmap target(80, 80, true, 0xFFFFFFFF);
  vec::draw(target, *holder, nullptr, color);
  return target;
}

// Blue at `alpha` over white, per channel.
uint32_t fadedBlue(double alpha) {
  uint32_t out = 0xFF000000;
  for (const int shift : {16, 8, 0}) {
    // At alpha 0.5 red is 32 * 0.5 + 127.5 = 143.5, rounded to 144; green gives 168 and blue 224,
    // so the result is 0xFF90A8E0.
    const double c = ((kBlue >> shift) & 0xFF) * alpha + 255 * (1 - alpha);
    out |= static_cast<uint32_t>(c + 0.5) << shift;
  }
  return out;
}

// One level of difference per channel is let through, since drawing in 8 bits may round at other
// steps than fadedBlue() does.
bool near(uint32_t a, uint32_t b) {
  for (const int shift : {24, 16, 8, 0})
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 1) return false;
  return true;
}

TEST(GroupAlpha, OverlappingPartsOfAFadedObjectDoNotShowThroughEachOther) {
  struct Case {
    std::string what;
    std::function<vec::DisplayObjectPtr()> make;
    double alpha;
  };
  const auto faded = [](vec::DisplayObjectPtr o, double a) {
    o->setAlpha(a);
    return o;
  };
  const Case cases[] = {
      {"a sprite at alpha 0.5", [&] { return faded(twoSquares(), 0.5); }, 0.5},
      {"a colour transform halving alpha",
       [] {
         auto s = twoSquares();
         vec::ColorTransform ct;
         ct.alphaMultiplier = 0.5;
         s->setColorTransform(ct);
         return vec::DisplayObjectPtr(s);
       },
       0.5},
      {"one shape holding both squares",
       [&] {
         auto s = std::make_shared<vec::Shape>();
         s->graphics().beginFill(kBlue);
         s->graphics().drawRect(0, 0, 40, 40);
         s->graphics().beginFill(kBlue);
         s->graphics().drawRect(20, 20, 40, 40);
         s->graphics().endFill();
         return faded(s, 0.5);
       },
       0.5},
      {"nested alphas multiply",
       [&] {
         auto outer = std::make_shared<vec::Sprite>();
         // The inner 0.5 fades the pair and the outer 0.5 fades that result, leaving 0.25 over the
         // white.
         outer->addChild(faded(twoSquares(), 0.5));
         return faded(outer, 0.5);
       },
       0.25},
      {"the alpha comes from the parent alone",
       [&] {
         auto outer = std::make_shared<vec::Sprite>();
         outer->addChild(twoSquares());
         return faded(outer, 0.6);
       },
       0.6},
      {"with a filter: content, then filter, then alpha",
       [&] {
         auto s = twoSquares();
         // The sample points lie ten pixels inside the outline, so this small blur leaves them
         // alone and only the order of the steps is tested.
         s->setFilters({vec::BlurFilter{1, 1, 1}});
         return faded(s, 0.5);
       },
       0.5},
      {"with a mask over it all",
       [&] {
         auto s = twoSquares();
         auto cover = square(-10, -10);
         // Scaling by 3 stretches the cover from -10..30 to -30..90, over both squares and the
         // whole target. It is opaque blue itself, so if it were painted as well as used as the
         // mask, the white pixel checked at (70, 5) would turn blue.
         cover->setScaleX(3);
         cover->setScaleY(3);
         s->addChild(cover);
         s->setMask(cover);
         return faded(s, 0.5);
       },
       0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const media::Bitmap px = overWhite(c.make());
    const uint32_t alone = px.getPixel32(10, 10), overlap = px.getPixel32(30, 30), second = px.getPixel32(50, 50);
    // Fading each square by itself would cover the overlap by 1 - 0.5 * 0.5 = 0.75 and turn it a
    // deeper blue than the rest.
    EXPECT_EQ(overlap, alone);
    EXPECT_EQ(second, alone);
    EXPECT_TRUE(near(alone, fadedBlue(c.alpha))) << std::hex << alone;
    EXPECT_EQ(px.getPixel32(70, 5), 0xFFFFFFFFu);
  }
}

TEST(GroupAlpha, DrawsColourTransformFadesTheSourceAsAWhole) {
  vec::ColorTransform half;
  half.alphaMultiplier = 0.5;
  const media::Bitmap px = overWhite(twoSquares(), &half);
  EXPECT_EQ(px.getPixel32(30, 30), px.getPixel32(10, 10));
  EXPECT_TRUE(near(px.getPixel32(30, 30), fadedBlue(0.5)));
}

TEST(GroupAlpha, ALineOverItsOwnFillShowsOnlyTheLine) {
  auto s = std::make_shared<vec::Shape>();
  vec::VectorShape outline;
  outline.moveTo(10, 10);
  outline.lineTo(50, 10);
  outline.lineTo(50, 50);
  outline.lineTo(10, 50);
  outline.close();
  outline.fill = vec::Paint::solid(0xFF0000);
  outline.stroke = vec::Paint::solid(kBlue);
  outline.strokeStyle.width = 8;
  s->graphics().addShape(std::make_shared<const vec::VectorShape>(std::move(outline)));
  s->setAlpha(0.5);
  const media::Bitmap px = overWhite(s);
  // The line is 8 wide and centred on x = 10, so it covers 6..14. At x = 8 it lies over white and
  // at x = 12 over the red fill; equal pixels mean no red comes through.
  EXPECT_EQ(px.getPixel32(12, 30), px.getPixel32(8, 30)) << "the inner half of the line hides the fill";
  EXPECT_TRUE(near(px.getPixel32(12, 30), fadedBlue(0.5)));
}

}  // namespace
