/*
 * Steps a SheepAnimation through stage frames and checks which of three textures its single image
 * holds. A frame raises frameCounter only while the sheep is enabled and on the stage, and the
 * image moves to the next texture when the counter turns even. The fixture builds the textures up
 * front; make() has to run before shown(), which reads the sheep that make() creates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "display/Renderer.h"
#include "display/Stage.h"
#include "game/views/maps/SheepAnimation.h"
#include "media/Bitmap.h"
#include "platform/Window.h"

namespace {

using game::SheepAnimation;

class SheepAnimationTest : public ::testing::Test {
 protected:
  SheepAnimationTest() {
    for (int i = 0; i < 3; ++i)
      textures.push_back(gpu::Texture::fromBitmap(renderer, std::make_shared<media::Bitmap>(8, 8, true, 0xFF000000u + i)));
  }

  // 1-based number of the texture on show.
  int shown() const {
    for (std::size_t i = 0; i < textures.size(); ++i)
      if (sheep->image->texture() == textures[i]) return int(i) + 1;
    return 0;
  }

  // Declaration order matters: the renderer is built from the window and the textures from the
  // renderer, so they come up in this order and go down in reverse.
  plat::Window window{plat::Window::Options{"sheep test", 64, 64, false}};
  gpu::Renderer renderer{window.sdlWindow()};
  std::vector<gpu::TexturePtr> textures;
  std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(1024, 768);
  std::shared_ptr<SheepAnimation> sheep;

  void make() {
    sheep = std::make_shared<SheepAnimation>(textures);
    stage->addChild(sheep);
  }
};

TEST_F(SheepAnimationTest, EachTextureShowsForTwoFramesAndTheListLoops) {
  make();
  EXPECT_EQ(shown(), 1) << "from construction";
  stage->advanceFrame();
  EXPECT_EQ(shown(), 1) << "nothing moves before enable";
  sheep->enable();
  std::vector<int> seen;
  for (int frame = 0; frame < 13; ++frame) {
    stage->advanceFrame();
    seen.push_back(shown());
  }
  // The counter runs from 1 to 13 here. At 1 it is odd and texture 1 stays; 2 and 4 bring textures
  // 2 and 3, and 6 wraps back to texture 1.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 2, 3, 3, 1, 1, 2, 2, 3, 3, 1, 1}));
  EXPECT_EQ(sheep->numChildren(), 1) << "one image, its texture swapped";
}

TEST_F(SheepAnimationTest, TheTwoFramePhaseSurvivesDisableAndLeavingTheStage) {
  make();
  sheep->enable();
  stage->advanceFrame();  // frameCounter 1, odd
  sheep->disable();
  stage->advanceFrame();
  stage->advanceFrame();
  EXPECT_EQ(sheep->frameCounter, 1);
  EXPECT_EQ(shown(), 1);
  sheep->enable();
  stage->advanceFrame();
  EXPECT_EQ(shown(), 2) << "the frame after enable completes the pair";

  stage->removeChild(sheep.get());
  stage->advanceFrame();
  EXPECT_EQ(sheep->frameCounter, 2) << "off the stage it keeps its state";
  stage->addChild(sheep);
  // Still enabled after its absence, the sheep counts 3 and then 4 in these two frames, and the
  // even 4 brings texture 3.
  stage->advanceFrame();
  stage->advanceFrame();
  EXPECT_EQ(shown(), 3);
}

TEST_F(SheepAnimationTest, DestroyStopsAndLeavesTheCallersTexturesUsable) {
  make();
  sheep->enable();
  stage->advanceFrame();
  sheep->destroy();
  stage->advanceFrame();
  stage->advanceFrame();
  EXPECT_EQ(sheep->frameCounter, 1);
  for (const auto& texture : textures) EXPECT_FALSE(texture->disposed());
}

TEST_F(SheepAnimationTest, AnEmptyListIsRefused) {
  EXPECT_THROW(SheepAnimation(std::vector<gpu::TexturePtr>{}), std::invalid_argument);
}

}  // namespace
