/*
 * Checks a butterfly whose wings are posed from recorded arrays, one record for each frame spent
 * on the stage. The field index2 holds the record that the next frame will apply, and positions
 * are scaled by fitInRatio at the moment a record is applied. The rig supplies the stage, the
 * textures and the shared pose checks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ButterflyRig.h"
#include "game/views/maps/Butterfly1.h"

namespace {

using game::Butterfly1;

class Butterfly1Test : public ButterflyRig {};

TEST_F(Butterfly1Test, BuiltInItsHandSetPoseWingsBelowTheBody) {
  auto butterfly = std::make_shared<Butterfly1>(texture("wing"), texture("body"));
  ASSERT_EQ(butterfly->numChildren(), 3);
  EXPECT_EQ(butterfly->childAt(0), butterfly->rightWing);
  EXPECT_EQ(butterfly->childAt(1), butterfly->leftWing);
  EXPECT_EQ(butterfly->childAt(2), butterfly->middle);
  EXPECT_DOUBLE_EQ(butterfly->leftWing->x(), 2.85 * 0.5);
  EXPECT_DOUBLE_EQ(butterfly->leftWing->y(), 0);
  EXPECT_DOUBLE_EQ(butterfly->rightWing->x(), 139.75 * 0.5);
  // The right wing is the same picture as the left, mirrored.
  EXPECT_DOUBLE_EQ(butterfly->rightWing->scaleX(), -1);
  EXPECT_DOUBLE_EQ(butterfly->middle->x(), 66 * 0.5);
  EXPECT_DOUBLE_EQ(butterfly->middle->y(), 36 * 0.5);
  EXPECT_EQ(butterfly->index2, 0) << "no record applied yet";
  // Two entries for three images, since both wings share one texture.
  EXPECT_EQ(butterfly->textures, (std::vector<gpu::TexturePtr>{butterfly->leftWing->texture(),
                                                               butterfly->middle->texture()}));
}

TEST_F(Butterfly1Test, ABeatSkipsRecordSevenAndShowsTheRestPoseTwiceAtTheWrap) {
  auto butterfly = std::make_shared<Butterfly1>(texture("wing"), texture("body"));
  ASSERT_EQ(butterfly->leftWingArray.size(), 15u);
  expectRestAtBothEnds(butterfly->leftWingArray, butterfly->rightWingArray);
  stage->addChild(butterfly);
  // Fourteen of the fifteen records are shown. Records 14 and 0 are both the rest pose, so the
  // wrap holds it for two frames; 28 frames make two whole beats.
  const std::vector<int> beat{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14};
  std::vector<int> twoBeats = beat;
  twoBeats.insert(twoBeats.end(), beat.begin(), beat.end());
  EXPECT_EQ(this->beat(*butterfly, 28, 0.5), twoBeats);
  // Record 7 folds deeper than anything shown.
  EXPECT_LT(butterfly->leftWingArray[7].matrixA, butterfly->leftWingArray[6].matrixA);
}

TEST_F(Butterfly1Test, PositionsFollowFitInRatioAtEachStepAndStopOffTheStage) {
  auto butterfly = std::make_shared<Butterfly1>(texture("wing"), texture("body"));
  stage->addChild(butterfly);
  stage->advanceFrame();
  statics.setFitInRatio(0.25);
  stage->advanceFrame();
  expectPosed(*butterfly->leftWing, butterfly->leftWingArray[1], 0.25, "left wing at the new ratio");
  stage->removeChild(butterfly.get());
  stage->advanceFrame();
  // Two frames on the stage used records 0 and 1. The frame spent off it changes nothing, so
  // record 2 is the first one shown after the return.
  EXPECT_EQ(butterfly->index2, 2);
  stage->addChild(butterfly);
  EXPECT_EQ(beat(*butterfly, 1, 0.25), std::vector<int>{2});
}

TEST_F(Butterfly1Test, DestroyReleasesItsPartsAndTexturesButNotTheirPage) {
  // The test holds its own references, so both textures can still be examined after the butterfly
  // has released its own.
  const gpu::TexturePtr wing = texture("wing"), body = texture("body");
  expectDestroyed(std::make_shared<Butterfly1>(wing, body), wing, body);
}

}  // namespace
