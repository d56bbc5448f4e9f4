/*
 * Plays a bonus bubble frame by frame with a fixed random source and a virtual sound backend, so
 * its size, speed and path follow from one number. A bubble ends in one of two ways: a touch pops
 * it and hands its bonus to onBubbleClicked, or it rises past the top and fires onBubbleFinished.
 * The tests check that one ending excludes the other, and that destroy leads to neither.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "EffectTextures.h"
#include "TempDir.h"
#include "core/Loop.h"
#include "display/TouchProcessor.h"
#include "game/utils/UtilFunctions.h"
#include "game/views/engine/BubbleEffect.h"
#include "game/views/engine/bonuses/TimeBonus.h"
#include "media/VirtualSoundBackend.h"

namespace {

using game::BasicBonus;
using game::BubbleEffect;
using game::UtilFunctions;

class BubbleEffectTest : public EffectTest {
 protected:
  // The sound file is empty; the playing length comes from defineClip. It is long enough that each
  // popSound started in a test still counts as playing when the test looks.
  void SetUp() override {
    soundDir.write("popSound.ogg", "");
    backend->defineClip("popSound", 60000);
    statics.setSounds(std::make_shared<media::SoundLibrary>(soundDir.path(), backend));
  }
  // The random source is global, so the fixed one must not stay behind for later tests.
  void TearDown() override {
    UtilFunctions::setRandomSource(nullptr);
  }

  // A bubble carrying a time bonus, every random draw giving r.
  std::shared_ptr<BubbleEffect> bubbleDrawing(double r) {
    // Has to be set before the bubble is made, because size and place are drawn during
    // construction. The lambda copies r, so it stays valid after this function returns.
    UtilFunctions::setRandomSource([r] { return r; });
    auto bubble = std::make_shared<BubbleEffect>(bonus);
    stage->addChild(bubble);
    bubble->onBubbleClicked.add([this](std::shared_ptr<BasicBonus> b) { delivered.push_back(b); });
    bubble->onBubbleFinished.add([this] { ++finished; });
    return bubble;
  }

  // Takes the middle of the picture's current bounds, so the touch lands wherever the bubble has
  // risen or swayed to. Began and Ended share one point and one touch id.
  void touch(const BubbleEffect& bubble) {
    const core::Rect r = bubble.bubbleMain->bounds(nullptr);
    const core::Point middle{r.x + r.width / 2, r.y + r.height / 2};
    touches.process(1, gpu::TouchPhase::Began, middle);
    touches.process(1, gpu::TouchPhase::Ended, middle);
  }

  core::Loop loop{std::make_shared<core::VirtualClock>()};
  TempDir soundDir;
  std::shared_ptr<media::VirtualSoundBackend> backend = std::make_shared<media::VirtualSoundBackend>(8);
  gpu::TouchProcessor touches{*stage};
  std::shared_ptr<game::TimeBonus> bonus = std::make_shared<game::TimeBonus>();
  std::vector<std::shared_ptr<BasicBonus>> delivered;
  int finished = 0;
};

TEST_F(BubbleEffectTest, OneDrawSetsSizeSpeedAndPlaceAndTheIconFitsInside) {
  auto bubble = bubbleDrawing(0.5);
  const auto& picture = *bubble->bubbleMain;
  EXPECT_DOUBLE_EQ(picture.scaleX(), 1.4) << "(0.5 * 120 + 80) / 100";
  EXPECT_DOUBLE_EQ(picture.scaleY(), 1.4);
  // Gives 0.5 * 924 + 50 = 512, the middle of the stage. Draws from 0 to 1 keep x between 50 and
  // 974.
  EXPECT_DOUBLE_EQ(picture.x(), 0.5 * (1024 - 100) + 50);
  EXPECT_DOUBLE_EQ(picture.y(), 750) << "1500 design units";
  EXPECT_DOUBLE_EQ(bubble->xWaveFactor, 2);
  EXPECT_DOUBLE_EQ(bubble->XscaleWaveFactor, 0.5);
  EXPECT_DOUBLE_EQ(bubble->YscaleWaveFactor, 0.5);
  EXPECT_DOUBLE_EQ(bubble->xscaleFactor, 180);
  EXPECT_EQ(picture.blendMode(), gpu::BlendMode::Screen);
  EXPECT_EQ(shownBox(*bubble->bonusImage), "bonusTime");
  // The 62 x 80 icon in the 100 x 100 picture: its height sets the scale.
  const core::Rect icon = bubble->bonusImage->bounds(&picture);
  EXPECT_DOUBLE_EQ(icon.height, 70);
  // The scale is 70 / 80 = 0.875, which makes the width 54.25 and leaves it inside the picture
  // too.
  EXPECT_DOUBLE_EQ(icon.width, 62 * 70 / 80.0);
  EXPECT_DOUBLE_EQ(icon.x + icon.width / 2, 50);
  EXPECT_DOUBLE_EQ(icon.y + icon.height / 2, 50);
}

// With r = 0 the scale is (0 * 120 + 80) / 100 = 0.8 and x is 0 * 924 + 50 = 50. Ten frames at one
// unit each lift y from 750 to 740.
TEST_F(BubbleEffectTest, ADrawOfZeroRisesOneUnitAFrameWithoutSwayOrWobble) {
  auto bubble = bubbleDrawing(0);
  frames(10);
  const auto& picture = *bubble->bubbleMain;
  EXPECT_DOUBLE_EQ(picture.y(), 740);
  EXPECT_DOUBLE_EQ(picture.x(), 50);
  EXPECT_DOUBLE_EQ(picture.scaleX(), 0.8);
  EXPECT_DOUBLE_EQ(picture.scaleY(), 0.8);
}

TEST_F(BubbleEffectTest, ATouchPopsItAndTheBonusComesOnTheSeventhFrame) {
  auto bubble = bubbleDrawing(0.5);
  frames(30);
  touch(*bubble);
  EXPECT_TRUE(bubble->bubbleClicked);
  EXPECT_EQ(backend->playingCount(), 1u) << "popSound";
  std::vector<double> alphas;
  for (int frame = 1; frame <= 6; ++frame) {
    // Read before the frame, so each frame is compared with the one just before it and must add
    // more than 0.09.
    const double scale = bubble->bubbleMain->scaleX();
    frames(1);
    alphas.push_back(bubble->bubbleMain->alpha());
    EXPECT_GT(bubble->bubbleMain->scaleX(), scale + 0.09) << "growing in frame " << frame;
  }
  // In floating point, 1 minus five times 0.2 ends slightly above zero, so the fade needs a sixth
  // frame to reach exactly 0. The bonus follows on the seventh.
  EXPECT_GT(alphas[4], 0) << "five steps of 0.2 leave a sliver";
  EXPECT_EQ(alphas[5], 0);
  EXPECT_TRUE(delivered.empty());
  frames(1);
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0], bonus);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(bubble->parent(), nullptr);
  EXPECT_TRUE(bubble->disposed() && bubble->bubbleMain->disposed() && bubble->bonusImage->disposed());
  frames(1000);
  EXPECT_EQ(finished, 0) << "a delivered bubble never finishes";
}

TEST_F(BubbleEffectTest, ATouchDuringThePopOnlyPlaysTheSoundAgain) {
  auto bubble = bubbleDrawing(0.5);
  touch(*bubble);
  frames(3);
  touch(*bubble);
  EXPECT_EQ(backend->playingCount(), 2u);
  // Three and three make six frames since the first touch, one short of delivery. Had the second
  // touch restarted the pop, the bonus would come only on frame 10, not on frame 7.
  frames(3);
  EXPECT_TRUE(delivered.empty()) << "the second touch restarted nothing";
  frames(1);
  EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(BubbleEffectTest, ABubbleLeavingTheTopFinishesWithoutItsBonus) {
  auto bubble = bubbleDrawing(0);  // 1 unit a frame from 750
  // 750 - 850 = -100, and the limit itself does not count as outside. The next frame gives -101
  // and ends the bubble.
  frames(850);
  EXPECT_EQ(finished, 0) << "at exactly -100 it is still on its way";
  frames(1);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(delivered.empty());
  EXPECT_EQ(bubble->parent(), nullptr);
}

TEST_F(BubbleEffectTest, TouchedTooNearTheTopItFinishesDuringItsGrowth) {
  auto bubble = bubbleDrawing(0);
  frames(845);  // y = -95
  touch(*bubble);
  // The bubble goes on rising while it pops: six frames take it from -95 to -101. It passes the
  // limit one frame before the bonus would be due on the seventh, so leaving wins.
  frames(6);
  EXPECT_EQ(finished, 1);
  frames(10);
  EXPECT_TRUE(delivered.empty());
}

TEST_F(BubbleEffectTest, DestroyIsFinalAndRepeatable) {
  auto bubble = bubbleDrawing(0.5);
  bubble->destroy();
  EXPECT_EQ(bubble->parent(), nullptr);
  EXPECT_EQ(bubble->onBubbleClicked.numListeners(), 0u);
  EXPECT_EQ(bubble->onBubbleFinished.numListeners(), 0u);
  bubble->destroy();
  frames(900);
  EXPECT_TRUE(delivered.empty());
  EXPECT_EQ(finished, 0);

  // The second bubble reaches its own end first. Destroying it afterwards must not deliver again,
  // so the count of 1 is this bubble's alone; the first one delivered nothing.
  auto popped = bubbleDrawing(0.5);
  touch(*popped);
  frames(7);
  popped->destroy();  // after its end
  EXPECT_EQ(delivered.size(), 1u);
}

TEST_F(BubbleEffectTest, OnlyTheStartOfATouchCounts) {
  auto bubble = bubbleDrawing(0.5);
  const core::Rect r = bubble->bubbleMain->bounds(nullptr);
  // The finger goes down in the corner, far from the bubble near (512, 750), then slides onto it
  // and lifts there.
  touches.process(2, gpu::TouchPhase::Began, {1, 1});
  touches.process(2, gpu::TouchPhase::Moved, {r.x + 5, r.y + 5});
  touches.process(2, gpu::TouchPhase::Ended, {r.x + 5, r.y + 5});
  EXPECT_FALSE(bubble->bubbleClicked);
}

}  // namespace
