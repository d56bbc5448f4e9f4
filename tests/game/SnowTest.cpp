/*
 * Checks the whole snowfall: 300 flakes created and initialised by the constructor, the holder
 * they sit in, the part of the mask their area covers, and the teardown. The flakes share one
 * texture and one mask. They fall once the snow is on the stage, and destroying the snow releases
 * the mask but leaves the texture to its owner.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "display/Renderer.h"
#include "display/Stage.h"
#include "game/assets/AssetsManager.h"
#include "game/host/GameHost.h"
#include "game/views/maps/Snow.h"
#include "media/Bitmap.h"
#include "platform/Window.h"

namespace {

using game::AssetsManager;
using game::Snow;

class SnowTest : public ::testing::Test {
 protected:
  game::GameStatics statics{{.fitInRatio = 0.5}};

  plat::Window window{plat::Window::Options{"snow test", 64, 64, false}};
  gpu::Renderer renderer{window.sdlWindow()};
  gpu::TexturePtr flakeTexture =
      gpu::Texture::fromBitmap(renderer, std::make_shared<media::Bitmap>(6, 6, true, 0xFFFFFFFF));
  std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(1024, 768);
};

TEST_F(SnowTest, ThreeHundredFlakesFallInTheirAreaFromTheFirstFrame) {
  auto mask = std::make_shared<media::Bitmap>(850, 611, true, 0xFFFFFFFF);
  auto snow = std::make_shared<Snow>(flakeTexture, mask);
  EXPECT_DOUBLE_EQ(snow->holder->x(), 1198.25 * 0.5);
  EXPECT_DOUBLE_EQ(snow->holder->y(), 588.15 * 0.5);
  ASSERT_EQ(snow->items.size(), 300u);
  ASSERT_EQ(snow->holder->numChildren(), 300);
  // Start heights are random, so they are noted here to compare each flake with its own start
  // after one frame.
  std::vector<double> startY;
  for (std::size_t i = 0; i < snow->items.size(); ++i) {
    const auto& f = snow->items[i];
    EXPECT_EQ(snow->holder->childAt(int(i)), f) << "creation order";
    EXPECT_EQ(f->x1, 0);
    EXPECT_EQ(f->y1, 0);
    EXPECT_DOUBLE_EQ(f->x2, 363);
    EXPECT_DOUBLE_EQ(f->y2, 300);
    EXPECT_EQ(f->numChildren(), 1) << "initialised";
    startY.push_back(f->y());
  }
  stage->addChild(snow);
  stage->advanceFrame();
  for (std::size_t i = 0; i < snow->items.size(); ++i) {
    const auto& f = snow->items[i];
    // A flake either fell by its speed or passed y2 and went back to the top: from 299.5 at speed
    // 1.2 it would reach 300.7, beyond 300, and land on 0.
    EXPECT_TRUE(f->y() == 0 || f->y() == startY[i] + f->speed) << "flake " << i;
  }
}

TEST_F(SnowTest, TheAreaReadsMaskColumns123To849AndRows10To610) {
  struct Case {
    const char* what;
    core::Rect opaque;
    bool allVisible;
  };
  // At ratio 0.5 the area of 363 by 300 spans 726 by 600 mask pixels, so columns 123 to 123 + 726
  // = 849 and rows 10 to 610. The first rectangle covers exactly those; the other two end at
  // column 122 and row 9, one pixel short of the area.
  for (const Case& c : std::vector<Case>{
           {"a mask just covering the area", {123, 10, 727, 601}, true},
           {"only the mask's left part", {0, 0, 123, 611}, false},
           {"only the mask's top rows", {0, 0, 850, 10}, false},
       }) {
    auto mask = std::make_shared<media::Bitmap>(850, 611, true, 0);
    mask->fillRect(c.opaque, 0xFFFFFFFF);
    auto snow = std::make_shared<Snow>(flakeTexture, mask);
    stage->addChild(snow);
    // Visibility is decided during a frame, so at least one has to run before the flakes are
    // counted.
    for (int frame = 0; frame < 3; ++frame) stage->advanceFrame();
    int visible = 0;
    for (const auto& f : snow->items) visible += f->visible() ? 1 : 0;
    EXPECT_EQ(visible, c.allVisible ? 300 : 0) << c.what;
    stage->removeChild(snow.get());
  }
}

TEST_F(SnowTest, DestroyTakesEveryFlakeAndTheHolderOffAndReleasesTheMaskOnly) {
  auto mask = std::make_shared<media::Bitmap>(850, 611, true, 0xFFFFFFFF);
  auto snow = std::make_shared<Snow>(flakeTexture, mask);
  stage->addChild(snow);
  stage->advanceFrame();
  snow->destroy();
  EXPECT_EQ(snow->numChildren(), 0);
  EXPECT_EQ(snow->holder->numChildren(), 0);
  for (const auto& f : snow->items) EXPECT_TRUE(f->disposed());
  EXPECT_TRUE(mask->disposed());
  EXPECT_FALSE(flakeTexture->disposed());
  // No expectation follows: the frame just has to run with the mask released and the flakes
  // disposed.
  stage->advanceFrame();
}

}  // namespace
