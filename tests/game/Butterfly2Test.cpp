/*
 * Checks a butterfly built from a wing and a body texture: where its parts stand at a given ratio,
 * the order of its children, the shape of its wing tracks and what it releases when destroyed. The
 * rig supplies the textures, the stage and a fitInRatio of 0.5. Its beat() reads index2 before
 * each frame, so the lists of numbers compared here are the records applied, in order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ButterflyRig.h"
#include "game/views/maps/Butterfly2.h"

namespace {

using game::Butterfly2;

class Butterfly2Test : public ButterflyRig {};

// Where the three parts stand, in the butterfly's space.
std::vector<double> placement(const Butterfly2& b) {
  return {b.leftWing->x(),  b.leftWing->y(),  b.rightWing->x(), b.rightWing->y(),
          b.rightWing->scaleX(), b.middle->x(), b.middle->y()};
}

TEST_F(Butterfly2Test, NoRatioOrZeroMeansFitInRatioAtConstruction) {
  // Six values are coordinates times the ratio. The fifth is the right wing's scaleX, which stays
  // at -1 because it only mirrors the wing.
  const std::vector<double> byFit{-18.8 * 0.5, -17 * 0.5, 232.3 * 0.5, -17 * 0.5, -1, 60.65 * 0.5, -40.1 * 0.5};
  struct Case {
    std::string what;
    std::shared_ptr<Butterfly2> butterfly;
  };
  for (const Case& c : std::vector<Case>{
           {"omitted", std::make_shared<Butterfly2>(texture("wing"), texture("body"))},
           {"zero", std::make_shared<Butterfly2>(texture("wing"), texture("body"), 0)},
           {"fitInRatio", std::make_shared<Butterfly2>(texture("wing"), texture("body"), 0.5)}}) {
    EXPECT_EQ(c.butterfly->ratio, 0.5) << c.what;
    EXPECT_EQ(placement(*c.butterfly), byFit) << c.what;
  }
}

TEST_F(Butterfly2Test, BuiltWithTheMainMenuRatioItPlacesAndStepsByIt) {
  statics.setMainMenuRatio(0.8);
  // The ratio is read here, as an argument, so it has to be set to 0.8 first.
  auto butterfly = std::make_shared<Butterfly2>(texture("wing"), texture("body"), game::AssetsManager::mainMenuRatio);
  EXPECT_EQ(placement(*butterfly),
            (std::vector<double>{-18.8 * 0.8, -17 * 0.8, 232.3 * 0.8, -17 * 0.8, -1, 60.65 * 0.8, -40.1 * 0.8}));
  ASSERT_EQ(butterfly->numChildren(), 3);
  EXPECT_EQ(butterfly->childAt(0), butterfly->middle);
  EXPECT_EQ(butterfly->childAt(1), butterfly->rightWing);
  EXPECT_EQ(butterfly->childAt(2), butterfly->leftWing);

  stage->addChild(butterfly);
  statics.setFitInRatio(0.25);  // fixed at construction: no effect
  // With 12 records, the 13th frame is the one that shows the wrap to record 0.
  EXPECT_EQ(beat(*butterfly, 13, 0.8), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0}));
}

TEST_F(Butterfly2Test, TheTrackFoldsToRecordSixAndOpensAgain) {
  Butterfly2 butterfly(texture("wing"), texture("body"));
  ASSERT_EQ(butterfly.leftWingArray.size(), 12u);
  expectRestAtBothEnds(butterfly.leftWingArray, butterfly.rightWingArray);
  for (const auto* track : {&butterfly.leftWingArray, &butterfly.rightWingArray}) {
    // Starts at 1 because each record is compared with the one before it. Absolute values let the
    // mirrored right wing, whose matrixA is negative, pass through the same check.
    for (int i = 1; i < 12; ++i) {
      const double before = std::abs((*track)[i - 1].matrixA), now = std::abs((*track)[i].matrixA);
      if (i <= 6) {
        EXPECT_LT(now, before) << "narrowing, record " << i;
      } else {
        EXPECT_GT(now, before) << "opening, record " << i;
      }
      EXPECT_LE((*track)[i].matrixD, 1);
      EXPECT_GT((*track)[i].matrixD, 0.998);
    }
  }
}

TEST_F(Butterfly2Test, DestroyReleasesItsPartsAndTexturesButNotTheirPage) {
  const gpu::TexturePtr wing = texture("wing"), body = texture("body");
  expectDestroyed(std::make_shared<Butterfly2>(wing, body), wing, body);
}

}  // namespace
