/*
 * Checks a bar that lays blade images from left to right out of a repeating table until the next
 * one would reach the given width, and that shows a percentage by lighting blades from the left.
 * Most tests hand the bar a small table of made-up textures, so that every position can be worked
 * out by hand. The gaps of the real table are measured from a vector clip, which is tested apart
 * with a clip of known spacing. The last test goes through the real start-up and texture loading,
 * and must wait for both before it builds the bar.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "display/Image.h"
#include "display/Renderer.h"
#include "game/assets/AssetsManager.h"
#include "game/views/engine/GrassTimer.h"
#include "media/Bitmap.h"
#include "platform/Window.h"
#include "vector/Shape.h"
#include "vector/Sprite.h"

namespace {

using game::AssetsManager;
using game::GrassTimer;

// Blade textures cut from one page, each as wide as asked, on a hidden window.
class GrassTimerTest : public ::testing::Test {
 protected:
  // One design unit is half a pixel in these tests unless a test changes the ratio.
  game::GameStatics statics{{.fitInRatio = 0.5}};

  gpu::TexturePtr bladeOfWidth(double width) { return gpu::Texture::region(page, {0, 0, width, 16}); }

  // Entries 0, 1, 2: 10, 20 and 5 wide, followed by gaps of 2.25, 0 and 1.
  std::vector<GrassTimer::Blade> threeEntries() {
    return {{bladeOfWidth(10), 2.25}, {bladeOfWidth(20), 0}, {bladeOfWidth(5), 1}};
  }

  static std::vector<double> xs(const GrassTimer& bar) {
    std::vector<double> result;
    for (const auto& child : bar.children()) result.push_back(child->x());
    return result;
  }

  // The order of these three members matters: the renderer needs the window and the page needs the
  // renderer. Members are built in the order declared and destroyed in reverse, so the page goes
  // first and the window last.
  plat::Window window{plat::Window::Options{"grass test", 64, 64, false}};
  gpu::Renderer renderer{window.sdlWindow()};
  gpu::TexturePtr page = gpu::Texture::fromBitmap(renderer, std::make_shared<media::Bitmap>(64, 16));
};

TEST_F(GrassTimerTest, BladesFollowEachOtherByTheirOwnGapRoundedUpThenOneDesignUnit) {
  // The table is kept so that each blade's texture can be compared with its entry by pointer.
  const auto table = threeEntries();
  const GrassTimer bar(80.6, table);
  // x = ceil(previous x + previous width + previous entry's gap) + 0.5
  EXPECT_EQ(xs(bar), (std::vector<double>{0, 13.5, 34.5, 41.5, 54.5, 75.5}));
  const std::vector<int> entries = {0, 1, 2, 0, 1, 2};
  ASSERT_EQ(bar.numChildren(), 6);
  for (int i = 0; i < bar.numChildren(); ++i) {
    auto blade = std::dynamic_pointer_cast<gpu::Image>(bar.childAt(i));
    ASSERT_NE(blade, nullptr);
    EXPECT_EQ(blade->texture(), table[entries[i]].texture) << "the table repeats in order, blade " << i;
    EXPECT_EQ(blade->y(), 0);
    EXPECT_EQ(blade->scaleX(), 1) << "at the texture's own size";
  }
}

TEST_F(GrassTimerTest, EveryBladeEndsStrictlyLeftOfTheWidth) {
  // Right edges along the bar: 10, 33.5, 39.5, 51.5, 74.5, 80.5, 92.5.
  struct Case {
    double width;
    int blades;
  };
  // At width 80.5 the sixth blade would end exactly on the limit and is left out; at 80.6 it fits.
  // Widths of zero and below give an empty bar.
  for (const Case& c : std::vector<Case>{{-5, 0},
                                         {0, 0},
                                         {9.99, 0},
                                         {10, 0},
                                         {10.01, 1},
                                         {80.5, 5},
                                         {80.6, 6},
                                         {92.5, 6},
                                         {92.6, 7}}) {
    GrassTimer bar(c.width, threeEntries());
    EXPECT_EQ(bar.numChildren(), c.blades) << "width " << c.width;
    for (const auto& blade : bar.children()) EXPECT_LT(blade->x() + blade->width(), c.width);
    // Also run on the bars without blades, where setting a percentage must do no harm.
    bar.setPercent(50);
  }
}

TEST_F(GrassTimerTest, BladesThatMakeNoHeadwayEndTheBarInsteadOfLoopingForever) {
  // With a ratio of 0, a blade of no width and no gap, the next x equals the last one. The right
  // edge would stay at 0 and never reach 100, so the bar needs a stop of its own.
  statics.setFitInRatio(0);
  const GrassTimer bar(100, {{bladeOfWidth(0), 0}});
  // The rule is just that building ends, with or without that one blade.
  EXPECT_LE(bar.numChildren(), 1);
}

TEST_F(GrassTimerTest, PercentLightsOneBladeMoreThanItsShareAndTruncatesBoth) {
  statics.setFitInRatio(1);
  // Right edges 10, 21, ..., 219 for 20 blades; the 21st would end at 230.
  GrassTimer bar(225, {{bladeOfWidth(10), 0}});
  ASSERT_EQ(bar.numChildren(), 20);
  struct Case {
    double percent;
    int lit;
  };
  // For 57.9 the percentage is cut to 57, a share of 11.4 blades is cut to 11, and one more makes
  // 12. At 0 one blade stays lit; at 100 the sum is 21, more than the bar has, and all 20 light
  // up.
  for (const Case& c : std::vector<Case>{{100, 20}, {0, 1}, {57.9, 12}, {57, 12}, {120, 20},
                                         {94, 19}, {95, 20}, {4.99, 1}, {5, 2}}) {
    // One bar takes all the values in turn, up and down, so blades must be relit as well as faded.
    bar.setPercent(c.percent);
    for (int i = 0; i < bar.numChildren(); ++i)
      EXPECT_EQ(bar.childAt(i)->alpha(), i < c.lit ? GrassTimer::LIT_ALPHA : GrassTimer::FADED_ALPHA)
          << c.percent << "% blade " << i;
  }
}

// A clip of 28 rectangles, child i of width 10 + i, with i units between it and the next.
vec::SpritePtr spacedClip(int children) {
  auto clip = std::make_shared<vec::Sprite>();
  double x = 0;
  for (int i = 0; i < children; ++i) {
    auto shape = std::make_shared<vec::Shape>();
    shape->graphics().beginFill(0x00FF00);
    shape->graphics().drawRect(0, 0, 10 + i, 40);
    shape->graphics().endFill();
    shape->setX(x);
    clip->addChild(shape);
    // Steps over the shape's width and then a gap of i, which puts the first children at 0, 10, 22
    // and 36.
    x += 10 + i + i;
  }
  return clip;
}

TEST_F(GrassTimerTest, GapsAreTheClipsOwnSpacingScaledAndThreeDesignUnitsAfterTheLast) {
  const std::vector<double> gaps = GrassTimer::gapsOf(*spacedClip(GrassTimer::BLADE_COUNT));
  ASSERT_EQ(gaps.size(), 28u);
  // The first 27 children have a right neighbour to measure to, and their gaps are halved by the
  // ratio of 0.5.
  for (int i = 0; i < 27; ++i) EXPECT_DOUBLE_EQ(gaps[i], i * 0.5) << "gap after child " << i;
  // The last child has no neighbour, so its gap is 3 design units, 1.5 pixels here.
  EXPECT_EQ(gaps[27], 1.5);
  // One child too few must be refused, since the table needs a gap for every blade.
  EXPECT_THROW(GrassTimer::gapsOf(*spacedClip(27)), std::runtime_error);
}


// The packaged bar: after the start-up and the play-view set's load, as the
// gameplay screen makes it.
class GrassTimerOnPackagedArt : public HeadlessGame {};

TEST_F(GrassTimerOnPackagedArt, TexturesRepeatInOrderAndTheBladeAfterTheLastEntryKeepsThreeDesignUnits) {
  launch();
  ASSERT_TRUE(framesUntil([] { return game::MainProject::gpuEngine && !game::MainProject::splashScreen; }));
  bool loaded = false;
  // The textures arrive some frames later, and the bar below looks them up as it is built.
  AssetsManager::getInstance().generatePlayViewTexture([&loaded] { loaded = true; });
  ASSERT_TRUE(framesUntil([&loaded] { return loaded; }));
  const double fit = AssetsManager::fitInRatio;
  const double width = 3 * AssetsManager::stage().width;
  const GrassTimer bar(width);
  ASSERT_GT(bar.numChildren(), GrassTimer::BLADE_COUNT + 1) << "wide enough to wrap the table";
  for (int i = 0; i < bar.numChildren(); ++i) {
    auto blade = std::dynamic_pointer_cast<gpu::Image>(bar.childAt(i));
    ASSERT_NE(blade, nullptr);
    std::string name = "grassPart";
    // Names count from 1 and wrap with the table: blade 27 is grassPart28 and blade 28 is
    // grassPart1 again.
    name += std::to_string(i % GrassTimer::BLADE_COUNT + 1);
    const gpu::TexturePtr expected = AssetsManager::getInstance().getTexture(name);
    // Page and region are compared instead of the pointers, so the check holds even if two lookups
    // give different texture objects for the same picture.
    EXPECT_EQ(blade->texture()->page(), expected->page()) << "blade " << i << " is " << name;
    EXPECT_EQ(blade->texture()->regionOnPage(), expected->regionOnPage()) << "blade " << i << " is " << name;
    EXPECT_LT(blade->x() + blade->width(), width);
  }
  const auto& last = bar.childAt(GrassTimer::BLADE_COUNT - 1);
  // The 3 units are the last entry's gap and are added before rounding up; the single unit after
  // it is the step every blade gets.
  EXPECT_EQ(bar.childAt(GrassTimer::BLADE_COUNT)->x(), std::ceil(last->x() + last->width() + 3 * fit) + fit);
}

}  // namespace
