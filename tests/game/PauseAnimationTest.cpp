/*
 * Steps the pause screen's sleeping sheep frame by frame and checks which picture and pose each
 * step leaves shown. The animation walks 24 records, two for each of 12 pictures: its constructor
 * applies record 0, then each stage frame applies the record at index2 and moves index2 on, back
 * to 0 after 23. The fixture registers the textures before a test builds the animation, and
 * shown() turns the parent links of the images into picture numbers. Frames count only while the
 * animation is on the stage.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RegisteredTextures.h"
#include "display/Stage.h"
#include "game/views/pause/PauseAnimation.h"
#include "game/host/GameHost.h"

namespace {

using game::PauseAnimation;

std::vector<RegisteredTextures::Box> pictures() {
  std::vector<RegisteredTextures::Box> boxes;
  for (int i = 1; i <= 12; ++i) {
    boxes.push_back({numbered("sleep", i), 100, 60});
    boxes.push_back({numbered("Z", i), 30, 30});
  }
  return boxes;
}

class PauseAnimationTest : public ::testing::Test {
 protected:
  // Poses are written in design units, so at this ratio a position is half the record's: 468.25
  // becomes 234.125. Members are built in declaration order, which puts the ratio in place before
  // the textures.
  game::GameStatics statics{{.fitInRatio = 0.5}};

  // Which picture of each list is shown (1-based), checking that exactly
  // one of each is, with the letter on top.
  std::pair<int, int> shown(const PauseAnimation& a) {
    // Zero means none found. Pictures count from 1, so a list with nothing shown gives a pair that
    // no expected value matches.
    int sheep = 0, letter = 0;
    for (int i = 0; i < 12; ++i) {
      if (a.sleepImages[i]->parent()) {
        EXPECT_EQ(sheep, 0) << "two sheep shown";
        sheep = i + 1;
      }
      if (a.zImages[i]->parent()) {
        EXPECT_EQ(letter, 0) << "two letters shown";
        letter = i + 1;
      }
    }
    EXPECT_EQ(a.numChildren(), 2);
    // Guards the index below: with no letter found, letter - 1 would be -1.
    if (sheep && letter) {
      EXPECT_EQ(a.childAt(1).get(), a.zImages[letter - 1].get()) << "the letter lies above the sheep";
    }
    return {sheep, letter};
  }

  RegisteredTextures textures{pictures()};
  std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(1024, 768);
};

TEST_F(PauseAnimationTest, BuiltOffStageItShowsTheFirstPicturesAndWaits) {
  auto animation = std::make_shared<PauseAnimation>();
  EXPECT_EQ(shown(*animation), std::make_pair(1, 1));
  EXPECT_EQ(animation->index2, 1);
  EXPECT_DOUBLE_EQ(animation->sleepImages[0]->x(), -3.25 * 0.5);
  EXPECT_DOUBLE_EQ(animation->sleepImages[0]->y(), 468.25 * 0.5);
  EXPECT_DOUBLE_EQ(animation->zImages[0]->x(), 584.9 * 0.5);
  EXPECT_DOUBLE_EQ(animation->zImages[0]->y(), 527.25 * 0.5);
  EXPECT_DOUBLE_EQ(animation->zImages[0]->alpha(), 0.921875);
  EXPECT_DOUBLE_EQ(animation->sleepImages[0]->alpha(), 1) << "the sheep never fades";

  stage->advanceFrame();  // not on the stage
  EXPECT_EQ(animation->index2, 1);
}

TEST_F(PauseAnimationTest, EachPictureShowsForTwoFramesAndTheCycleWrapsCleanly) {
  auto animation = std::make_shared<PauseAnimation>();
  stage->addChild(animation);
  // The constructor's step showed picture 1; frame f then applies record f mod 24.
  for (int frame = 1; frame <= 49; ++frame) {
    stage->advanceFrame();
    // Integer division gives both records of a pair the same picture: frames 12 and 13 give 7,
    // frame 23 gives 12 and frame 24 is back at 1. Running to 49 passes the wrap twice.
    const int picture = (frame % 24) / 2 + 1;
    ASSERT_EQ(shown(*animation), std::make_pair(picture, picture)) << "frame " << frame;
    EXPECT_EQ(animation->index2, (frame + 1) % 24);
  }
}

TEST_F(PauseAnimationTest, PosesOfTheNamedPictures) {
  struct Case {
    int frame;  // the frame that applies the record
    int picture;
    double sheepY, letterX, letterY, letterAlpha;
  };
  auto animation = std::make_shared<PauseAnimation>();
  stage->addChild(animation);
  int frame = 0;
  // A zero sheepY or letterAlpha leaves that pose unchecked, so the first row tests no letter pose
  // and the second no sheep height. The frames must rise from row to row, because the loop below
  // only steps forward.
  for (const Case& c : std::vector<Case>{{12, 7, 419.25, 0, 0, 0},
                                         {20, 11, 0, 767.65, 0.9, 0.12109375},
                                         {22, 12, 468.25, 768, 0, 1},
                                         {23, 12, 468.25, 768, 0, 1}}) {
    while (frame < c.frame) stage->advanceFrame(), ++frame;
    const int i = c.picture - 1;
    ASSERT_EQ(shown(*animation), std::make_pair(c.picture, c.picture)) << "frame " << c.frame;
    EXPECT_DOUBLE_EQ(animation->sleepImages[i]->x(), -3.25 * 0.5);
    if (c.sheepY) {
      EXPECT_DOUBLE_EQ(animation->sleepImages[i]->y(), c.sheepY * 0.5) << "sleep" << c.picture;
    }
    if (c.letterAlpha) {
      EXPECT_DOUBLE_EQ(animation->zImages[i]->x(), c.letterX * 0.5) << "Z" << c.picture;
      EXPECT_DOUBLE_EQ(animation->zImages[i]->y(), c.letterY * 0.5) << "Z" << c.picture;
      EXPECT_DOUBLE_EQ(animation->zImages[i]->alpha(), c.letterAlpha) << "Z" << c.picture;
    }
  }
}

TEST_F(PauseAnimationTest, TheTracksClimbFadeAndHoldEachPoseForAPair) {
  PauseAnimation animation;
  ASSERT_EQ(animation.sheepArray.size(), 24u);
  ASSERT_EQ(animation.zArray.size(), 24u);
  for (int i = 0; i < 24; ++i) {
    const auto& sheep = animation.sheepArray[i];
    const auto& letter = animation.zArray[i];
    EXPECT_FALSE(sheep.alpha) << "record " << i;
    ASSERT_TRUE(letter.alpha) << "record " << i;
    EXPECT_EQ(sheep.target, animation.sleepImages[i / 2]);
    EXPECT_EQ(letter.target, animation.zImages[i / 2]);
    // The picture before this one, going round: record 0 gives 11, so picture 12 is taken off when
    // picture 1 returns. The second record of a pair hides nothing, since its picture is already
    // up alone.
    const int before = (i / 2 + 11) % 12;
    EXPECT_EQ(sheep.hideTarget, i % 2 ? nullptr : animation.sleepImages[before]) << "record " << i;
    EXPECT_EQ(letter.hideTarget, i % 2 ? nullptr : animation.zImages[before]) << "record " << i;
    for (const auto* r : {&sheep, &letter}) {
      EXPECT_EQ(r->matrixA, 1);
      EXPECT_EQ(r->matrixB, 0);
      EXPECT_EQ(r->matrixC, 0);
      EXPECT_EQ(r->matrixD, 1);
    }
    if (i % 2) {
      EXPECT_EQ(letter.x, animation.zArray[i - 1].x);
      EXPECT_EQ(letter.y, animation.zArray[i - 1].y);
      EXPECT_EQ(sheep.y, animation.sheepArray[i - 1].y);
    } else if (i > 0 && i < 22) {
      // The first record of the pair before. Alpha falls from 0.921875 at record 0 to 0.12109375
      // at record 20, ten steps of about 0.08; the last pair is left out because its letter is
      // back at full alpha.
      const auto& previous = animation.zArray[i - 2];
      EXPECT_LT(letter.y, previous.y) << "the letters climb, record " << i;
      EXPECT_GT(letter.x, animation.zArray[0].x) << "and drift right, record " << i;
      EXPECT_NEAR(*previous.alpha - *letter.alpha, 0.08, 0.005) << "record " << i;
    }
  }
}

TEST_F(PauseAnimationTest, OffTheStageItHoldsItsPlaceAndGoesOnFromThere) {
  auto animation = std::make_shared<PauseAnimation>();
  stage->addChild(animation);
  for (int i = 0; i < 5; ++i) stage->advanceFrame();  // records 1..5 applied
  stage->removeChild(animation.get());
  for (int i = 0; i < 10; ++i) stage->advanceFrame();
  // Five frames after the constructor's step leave index2 at 6, and the ten frames off the stage
  // add nothing. Record 5 stays up with picture 3; once back on the stage, record 6 brings picture
  // 4.
  EXPECT_EQ(animation->index2, 6);
  EXPECT_EQ(shown(*animation), std::make_pair(3, 3));
  stage->addChild(animation);
  stage->advanceFrame();
  EXPECT_EQ(animation->index2, 7);
  EXPECT_EQ(shown(*animation), std::make_pair(4, 4));
}

TEST_F(PauseAnimationTest, DestroyedOrReleasedItMakesNoMoreSteps) {
  for (const bool release : {false, true}) {
    auto animation = std::make_shared<PauseAnimation>();
    stage->addChild(animation);
    stage->advanceFrame();
    if (release)
      animation->dispose();
    else
      animation->destroy();
    for (int i = 0; i < 3; ++i) stage->advanceFrame();
    // One step from the constructor and one from the single live frame make 2; a step taken after
    // either call would raise it.
    EXPECT_EQ(animation->index2, 2) << (release ? "released" : "destroyed");
    stage->removeChildren();
  }
}

}  // namespace
