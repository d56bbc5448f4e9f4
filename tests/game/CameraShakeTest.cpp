/*
 * Runs the started game headless and follows the camera shake frame by frame through the root's
 * cameraShake, its x and y offsets and its frame listener. The shake is started by a static call,
 * while its effects are read from the last created instance.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "HeadlessGame.h"
#include "game/MossbankGame.h"

namespace {

using game::MossbankGame;

// The main class as the GPU tree's root, after its start-up has run.
class CameraShakeTest : public HeadlessGame {
 protected:
  void SetUp() override {
    launch();
    ASSERT_TRUE(framesUntil([] { return game::MainProject::gpuEngine && !game::MainProject::splashScreen; }))
        << "the start-up has finished";
    root = MossbankGame::lastInstance;
    ASSERT_NE(root, nullptr);
    host.statics().setFitInRatio(0.5);
  }

  // Steps one frame and checks the offsets against the amplitude then.
  void frameWithinAmplitude() {
    // The frame runs before the amplitude is read, so the offsets are held to the already reduced
    // value: after the first frame the limit is 23 / 2, not 25 / 2.
    frames(1);
    const double a = root->cameraShake;
    EXPECT_EQ(root->x(), std::trunc(root->x())) << "offsets are whole";
    EXPECT_LE(std::abs(root->x()), a / 2);
    EXPECT_LE(std::abs(root->y()), a / 2);
  }

  // Points at the instance the game keeps; the fixture does not own it.
  MossbankGame* root = nullptr;
};

TEST_F(CameraShakeTest, AtHalfScaleTheRootMovesOn13FramesThenRestsAndDetaches) {
  MossbankGame::shake();
  EXPECT_EQ(root->cameraShake, 25);
  std::vector<double> amplitudes;
  for (int i = 0; i < 13; ++i) {
    frameWithinAmplitude();
    amplitudes.push_back(root->cameraShake);
  }
  // Two less per frame, but the last step goes from 1 to 0 and not below.
  const std::vector<double> expected = {23, 21, 19, 17, 15, 13, 11, 9, 7, 5, 3, 1, 0};
  EXPECT_EQ(amplitudes, expected);
  EXPECT_EQ(root->x(), 0) << "the last moving frame computes with amplitude 0";
  EXPECT_EQ(root->y(), 0);
  EXPECT_TRUE(root->hasFrameListener(&root->cameraShake));

  frames(1);
  EXPECT_FALSE(root->hasFrameListener(&root->cameraShake)) << "detached on the 14th frame";
  EXPECT_EQ(root->x(), 0);
  EXPECT_EQ(root->y(), 0);
}

TEST_F(CameraShakeTest, ASecondShakeRestartsTheAmplitudeWithOneStepPerFrame) {
  MossbankGame::shake();
  for (int i = 0; i < 5; ++i) frameWithinAmplitude();
  EXPECT_EQ(root->cameraShake, 15);
  MossbankGame::shake();
  EXPECT_EQ(root->cameraShake, 25);
  frameWithinAmplitude();
  // A second listener left running beside the first would have taken more than one step here.
  EXPECT_EQ(root->cameraShake, 23) << "still one step per frame";
  // From 23, twelve frames bring the amplitude to 0 and the thirteenth detaches the listener.
  frames(13);
  EXPECT_FALSE(root->hasFrameListener(&root->cameraShake));
  EXPECT_EQ(root->x(), 0);
  EXPECT_EQ(root->y(), 0);
}

}  // namespace
