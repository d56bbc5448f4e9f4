#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "WholeGameRig.h"

namespace {

// The renderer draws again only where a frame differs from the one before.
// Here every frame the real game shows, through the splash, the menu, the
// story, the map and a level played to its end, is set against the same
// frame drawn whole: what the game leaves on screen must be what it meant to
// draw, with no trail of a dragged piece or a faded screen.
class WholeGameRedrawTest : public WholeGameRig {
 protected:
  void SetUp() override {
    check_ = loop.addHook(core::Phase::Present, [this] { compareWithWholeRedraw(); });
  }
  void TearDown() override { loop.removeHook(check_); }

  void compareWithWholeRedraw() {
    gpu::Renderer& renderer = engine.renderer();
    const media::Bitmap drawn = renderer.readPixels();
    renderer.redrawAll();
    renderer.renderFrame(engine.stage());
    const media::Bitmap whole = renderer.readPixels();
    ++checked_;
    if (!firstMismatch_.empty()) return;
    int left = drawn.width(), top = drawn.height(), right = -1, bottom = -1;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x)
        if (drawn.row(y)[x] != whole.row(y)[x]) {
          left = std::min(left, x);
          right = std::max(right, x);
          top = std::min(top, y);
          bottom = std::max(bottom, y);
        }
    if (right < 0) return;
    firstMismatch_ = "frame " + std::to_string(checked_) + " on \"" + scene.settledScreen() + "\" differs in x " +
                     std::to_string(left) + ".." + std::to_string(right) + ", y " + std::to_string(top) + ".." +
                     std::to_string(bottom);
  }

  core::HookId check_ = 0;
  int checked_ = 0;
  std::string firstMismatch_;
};

TEST_F(WholeGameRedrawTest, EveryFrameOfAPlayedLevelAndTheScreensBeforeItIsWhatAWholeRedrawGives) {
  ASSERT_NO_FATAL_FAILURE(startANewGame());
  ASSERT_NO_FATAL_FAILURE(solveLevel());
  ASSERT_NO_FATAL_FAILURE(settle("winRetry"));

  EXPECT_GT(checked_, 300) << "the run drew too few frames to tell";
  EXPECT_EQ(firstMismatch_, "");
}

}  // namespace
