/*
 * Steps the eyes frame by frame and checks when their image shows, that frames spent off the stage
 * do not count, and what destroy() releases. The image is hidden for 46 frames and visible for the
 * next 11, a cycle of 57. Destroying the eyes disposes the region texture they were given but
 * leaves the atlas page it was cut from.
 */
#include <gtest/gtest.h>

#include <memory>

#include "display/Renderer.h"
#include "display/Stage.h"
#include "game/views/maps/SnowManEyes.h"
#include "media/Bitmap.h"
#include "platform/Window.h"

namespace {

using game::SnowManEyes;

class SnowManEyesTest : public ::testing::Test {
 protected:
  plat::Window window{plat::Window::Options{"eyes test", 64, 64, false}};
  gpu::Renderer renderer{window.sdlWindow()};
  gpu::TexturePtr page = gpu::Texture::fromBitmap(renderer, std::make_shared<media::Bitmap>(32, 32, true, 0xFFFFFFFF));
  // The eyes as an atlas region, as the map hands them over.
  gpu::TexturePtr eyes = gpu::Texture::region(page, {4, 4, 10, 6});
  std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(1024, 768);
};

TEST_F(SnowManEyesTest, ShownOnTheLastElevenFramesOfEvery57) {
  auto blink = std::make_shared<SnowManEyes>(eyes);
  stage->addChild(blink);
  EXPECT_FALSE(blink->image->visible()) << "hidden from construction";
  for (int frame = 1; frame <= 3 * 57; ++frame) {
    stage->advanceFrame();
    // Maps the running frame to 1..57: frame 57 gives 56 % 57 + 1 = 57, still visible, and frame
    // 58 gives 1, hidden again.
    const int inCycle = (frame - 1) % 57 + 1;
    EXPECT_EQ(blink->image->visible(), inCycle >= 47) << "frame " << frame;
  }
}

TEST_F(SnowManEyesTest, BlinksOnlyOnTheStage) {
  auto blink = std::make_shared<SnowManEyes>(eyes);
  // Fifty frames would reach into the visible stretch if they counted off the stage; instead the
  // 47th frame after joining it is the first to show the eyes.
  for (int frame = 0; frame < 50; ++frame) stage->advanceFrame();
  EXPECT_EQ(blink->index, 0);
  stage->addChild(blink);
  for (int frame = 0; frame < 46; ++frame) stage->advanceFrame();
  EXPECT_FALSE(blink->image->visible());
  stage->advanceFrame();
  EXPECT_TRUE(blink->image->visible());
}

TEST_F(SnowManEyesTest, DestroyReleasesTheTextureButNotItsPageAndStops) {
  auto other = gpu::Texture::region(page, {16, 16, 8, 8});
  auto blink = std::make_shared<SnowManEyes>(eyes);
  stage->addChild(blink);
  stage->advanceFrame();
  blink->destroy();
  EXPECT_EQ(blink->numChildren(), 0);
  EXPECT_TRUE(blink->image->disposed());
  EXPECT_TRUE(eyes->disposed());
  EXPECT_FALSE(page->disposed());
  EXPECT_FALSE(other->disposed()) << "the rest of the atlas stays usable";
  stage->advanceFrame();
  EXPECT_EQ(blink->index, 1) << "no step after destroy";
}

}  // namespace
