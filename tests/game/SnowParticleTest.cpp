/*
 * Checks a single snow flake: the values init() draws, the movement of one frame, the mask lookup
 * that decides whether it is visible, and what destroy() releases. A flake gets its area first,
 * then init(), and moves only once its holder is on the stage. In each frame it falls and sways,
 * wraps at the edges of its area, and then shows or hides by the mask pixel under it. The mask is
 * shared between flakes, so destroying one flake affects the others.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "display/Renderer.h"
#include "display/Stage.h"
#include "game/assets/AssetsManager.h"
#include "game/host/GameHost.h"
#include "game/views/maps/SnowParticle.h"
#include "media/Bitmap.h"
#include "platform/Window.h"

namespace {

using game::AssetsManager;
using game::SnowParticle;

// Flakes in a holder on a stage, at fitInRatio 0.5, over a mask that is
// transparent but for the pixels a test sets.
class SnowParticleTest : public ::testing::Test {
 protected:
  SnowParticleTest() { stage->addChild(holder); }

  // An initialised flake in the holder, then held still at (x, y).
  std::shared_ptr<SnowParticle> flake(double x, double y, double x1 = -100, double y1 = -100, double x2 = 1000,
                                      double y2 = 1000) {
    // The area has to be set before init(), which draws the start position from it, and the
    // position after init(), which would overwrite it. With speed and wave at 0 a frame leaves the
    // flake where it was put, and the wide default area keeps it from wrapping.
    auto f = std::make_shared<SnowParticle>(texture, mask);
    f->x1 = x1;
    f->y1 = y1;
    f->x2 = x2;
    f->y2 = y2;
    f->init();
    f->setX(x);
    f->setY(y);
    f->speed = 0;
    f->wave = 0;
    holder->addChild(f);
    return f;
  }

  plat::Window window{plat::Window::Options{"snow test", 64, 64, false}};
  gpu::Renderer renderer{window.sdlWindow()};
  gpu::TexturePtr texture = gpu::Texture::fromBitmap(renderer, std::make_shared<media::Bitmap>(12, 8, true, 0xFFFFFFFF));
  media::BitmapPtr mask = std::make_shared<media::Bitmap>(40, 30, true, 0);
  game::GameStatics statics{{.fitInRatio = 0.5}};
  std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(1024, 768);
  std::shared_ptr<gpu::Sprite> holder = std::make_shared<gpu::Sprite>();
};

TEST_F(SnowParticleTest, InitDrawsOneDepthForSizeFallAndSwayAndAPlaceInTheArea) {
  auto before = std::make_shared<SnowParticle>(texture, mask);
  EXPECT_EQ(before->numChildren(), 0) << "nothing shown before init";
  for (int i = 0; i < 50; ++i) {
    auto f = std::make_shared<SnowParticle>(texture, mask);
    f->x1 = 10;
    f->y1 = 20;
    f->x2 = 110;
    f->y2 = 70;
    f->init();
    ASSERT_GE(f->depth, 0);
    // Depth lies in [0, 1) and drives everything else: a depth of 0.6 gives scale 0.8, speed 1.1,
    // sway phase 24 and sway width 0.6, so larger flakes fall faster and sway wider.
    ASSERT_LT(f->depth, 1);
    EXPECT_DOUBLE_EQ(f->scaleX(), 0.5 + f->depth / 2);
    EXPECT_DOUBLE_EQ(f->scaleY(), f->scaleX());
    EXPECT_DOUBLE_EQ(f->speed, f->depth + 0.5);
    EXPECT_DOUBLE_EQ(f->xs, f->depth * 40);
    EXPECT_DOUBLE_EQ(f->wave, f->depth);
    EXPECT_TRUE(f->x() >= 10 && f->x() < 110 && f->y() >= 20 && f->y() < 70) << f->x() << ", " << f->y();
    ASSERT_EQ(f->numChildren(), 1);
    // Measured in the flake's own space, so the random scale has no part in it: a 12 by 8 texture
    // centred on the origin starts at (-6, -4).
    const core::Rect box = f->image->bounds(f.get());
    EXPECT_DOUBLE_EQ(box.x, -6) << "centred on the flake's origin";
    EXPECT_DOUBLE_EQ(box.y, -4);
  }
}

TEST_F(SnowParticleTest, AStepFallsSwaysAndWrapsInsideTheArea) {
  mask->fillRect(mask->rect(), 0xFFFFFFFF);
  const double half = std::numbers::pi / 2;
  struct Case {
    const char* what;
    double x, y, xs, wave, speed, depth;
    double expectX, expectY;
  };
  // One frame adds sin(xs) * wave to x and speed to y. In the second case 1 + sin(-pi/2) * 2 = -1
  // lies left of 0, so x becomes 100. Falling from 99.5 gives 100.5 and wraps to 0, while 99 gives
  // exactly 100 and stays, since only going past the edge wraps.
  for (const Case& c : std::vector<Case>{
           {"falls and sways", 50, 50, 0.5, 0.8, 1.3, 0.8, 50 + std::sin(0.5) * 0.8, 51.3},
           {"sways left past x1: to x2", 1, 50, -half, 2, 0, 0, 100, 50},
           {"sways right past x2: to x1", 99, 50, half, 2, 0, 0, 0, 50},
           {"falls past y2: to y1, same x", 40, 99.5, 0, 0, 1, 0, 40, 0},
           {"falls onto y2: stays", 40, 99, 0, 0, 1, 0, 40, 100},
       }) {
    auto f = flake(c.x, c.y, 0, 0, 100, 100);
    f->xs = c.xs;
    f->wave = c.wave;
    f->speed = c.speed;
    f->depth = c.depth;
    stage->advanceFrame();
    EXPECT_DOUBLE_EQ(f->x(), c.expectX) << c.what;
    EXPECT_DOUBLE_EQ(f->y(), c.expectY) << c.what;
    // The phase moves on after it was used: the first case sways by sin(0.5) and only then
    // advances to 0.5 + 0.8 / 40 = 0.52.
    EXPECT_DOUBLE_EQ(f->xs, c.xs + c.depth / 40) << c.what;
    holder->removeChild(f.get());
  }
}

TEST_F(SnowParticleTest, ShownOnlyOverAMaskPixelThatIsNotZeroTruncatingTowardZero) {
  // The mask's corner in the holder's space, so a flake at (x, y) reads pixel (2x, 2y).
  holder->setX(SnowParticle::MASK_X * 0.5);
  holder->setY(SnowParticle::MASK_Y * 0.5);
  mask->setPixel32(10, 20, 0xFF336699);
  mask->setPixel32(0, 0, 0xFFFFFFFF);
  // Set so that the flake at (-0.6, 0.6) would show if its column were clamped to 0; it reads
  // column -1, which is outside the mask and counts as transparent.
  mask->setPixel32(0, 1, 0xFFFFFFFF);
  mask->setPixel32(30, 20, 0x00FF0000);  // transparent red reads as 0
  mask->setPixel32(31, 20, 0x01000000);  // barely there still counts
  mask->setPixel32(39, 29, 0xFFFFFFFF);
  struct Case {
    const char* what;
    double x, y;
    bool visible;
  };
  // Doubling and truncating gives the pixel: (5.2, 10.2) becomes (10.4, 20.4) and reads (10, 20),
  // while 5.6 becomes 11.2 and reads column 11. -0.2 becomes -0.4 and truncates to 0. 19.9 reads
  // column 39, the last of 40, and 20.1 reads column 40, outside.
  for (const Case& c : std::vector<Case>{
           {"over the opaque pixel", 5.2, 10.2, true},
           {"the pixel to its right", 5.6, 10.2, false},
           {"just left of and above the corner truncates to pixel 0", -0.2, -0.2, true},
           {"a whole pixel left of the corner", -0.6, 0.6, false},
           {"transparent colour", 15.2, 10.2, false},
           {"faint black", 15.7, 10.2, true},
           {"the last pixel", 19.9, 14.9, true},
           {"beyond the right edge", 20.1, 14.9, false},
           {"beyond the bottom edge", 19.9, 15.1, false},
       }) {
    auto f = flake(c.x, c.y);
    stage->advanceFrame();
    EXPECT_EQ(f->visible(), c.visible) << c.what;
    holder->removeChild(f.get());
  }
}

TEST_F(SnowParticleTest, AHiddenFlakeKeepsFalling) {
  // Nothing is set in the mask, so the flake is hidden throughout, yet five frames at speed 1 take
  // y from 10 to 15.
  auto f = flake(500, 10);
  f->speed = 1;
  for (int i = 0; i < 5; ++i) stage->advanceFrame();
  EXPECT_FALSE(f->visible());
  EXPECT_DOUBLE_EQ(f->y(), 15);
}

TEST_F(SnowParticleTest, DestroyReleasesTheSharedMaskOnceOverAndTheFlakeButNotItsTexture) {
  holder->setX(SnowParticle::MASK_X * 0.5);
  holder->setY(SnowParticle::MASK_Y * 0.5);
  mask->fillRect(mask->rect(), 0xFFFFFFFF);
  auto first = flake(1, 1);
  auto second = flake(2, 2);
  first->speed = 1;
  stage->advanceFrame();
  ASSERT_TRUE(second->visible());
  first->destroy();
  EXPECT_TRUE(mask->disposed());
  EXPECT_TRUE(first->disposed());
  EXPECT_TRUE(first->image->disposed());
  // The first flake moved from y 1 to 2 before it was destroyed and stays there. The second still
  // runs, finds the mask released and hides.
  stage->advanceFrame();
  EXPECT_DOUBLE_EQ(first->y(), 2) << "no step after destroy";
  EXPECT_FALSE(second->visible()) << "a released mask reads as transparent";
  // The mask is already released by now, so a second flake's destroy() has to cope with that.
  second->destroy();
  EXPECT_FALSE(texture->disposed());
}

}  // namespace
