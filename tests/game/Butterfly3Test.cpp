/*
 * Checks the butterfly whose wing tracks have 11 records: its pose when built, two full beats on
 * the stage and its release. No ratio is passed, so the expected positions use the rig's
 * fitInRatio of 0.5, and the beat is checked at that same ratio.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ButterflyRig.h"
#include "game/views/maps/Butterfly3.h"

namespace {

using game::Butterfly3;

class Butterfly3Test : public ButterflyRig {};

TEST_F(Butterfly3Test, BuiltInItsHandSetPoseOverItsBody) {
  auto butterfly = std::make_shared<Butterfly3>(texture("wing"), texture("body"));
  ASSERT_EQ(butterfly->numChildren(), 3);
  EXPECT_EQ(butterfly->childAt(0), butterfly->middle);
  EXPECT_EQ(butterfly->childAt(1), butterfly->rightWing);
  EXPECT_EQ(butterfly->childAt(2), butterfly->leftWing);
  EXPECT_DOUBLE_EQ(butterfly->leftWing->x(), 0.4 * 0.5);
  EXPECT_DOUBLE_EQ(butterfly->leftWing->y(), 11.25 * 0.5);
  EXPECT_DOUBLE_EQ(butterfly->rightWing->x(), 150.8 * 0.5);
  EXPECT_DOUBLE_EQ(butterfly->rightWing->y(), 11.25 * 0.5);
  EXPECT_DOUBLE_EQ(butterfly->rightWing->scaleX(), -1);
  EXPECT_DOUBLE_EQ(butterfly->middle->x(), 59.45 * 0.5);
  EXPECT_DOUBLE_EQ(butterfly->middle->y(), 0);
  EXPECT_EQ(butterfly->index2, 0);
}

TEST_F(Butterfly3Test, ABeatIsElevenFramesWithTheDeepestFoldAtRecordFive) {
  auto butterfly = std::make_shared<Butterfly3>(texture("wing"), texture("body"));
  ASSERT_EQ(butterfly->leftWingArray.size(), 11u);
  expectRestAtBothEnds(butterfly->leftWingArray, butterfly->rightWingArray);
  // Record 5 is compared with itself too, which is why equality is allowed. Unlike a
  // record-by-record comparison, this fixes only where the narrowest wing lies, not that the wing
  // narrows steadily.
  for (const auto* track : {&butterfly->leftWingArray, &butterfly->rightWingArray})
    for (int i = 0; i < 11; ++i)
      EXPECT_GE(std::abs((*track)[i].matrixA), std::abs((*track)[5].matrixA)) << "record " << i;
  stage->addChild(butterfly);
  // Two beats of 11 frames and one more, so the wrap to record 0 is seen twice.
  EXPECT_EQ(beat(*butterfly, 23, 0.5),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
}

TEST_F(Butterfly3Test, DestroyReleasesItsPartsAndTexturesButNotTheirPage) {
  const gpu::TexturePtr wing = texture("wing"), body = texture("body");
  expectDestroyed(std::make_shared<Butterfly3>(wing, body), wing, body);
}

}  // namespace
