/*
 * Steps a three-picture marker through its life: five frames of flipping pictures, then nine in
 * which it spins, grows and fades, after which it fires onComplete, leaves its parent and disposes
 * itself. The tests count frames from the moment make puts the marker on the stage, so their
 * expected numbers depend on no frame running before that. Others check the fixed points of the
 * motion, touch handling and an early release.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EffectTextures.h"
#include "game/views/engine/TargetGameEffect.h"

namespace {

using game::TargetGameEffect;

class TargetGameEffectTest : public EffectTest {
 protected:
  std::shared_ptr<TargetGameEffect> make() {
    auto& assets = game::AssetsManager::getInstance();
    auto marker = std::make_shared<TargetGameEffect>(
        std::vector<gpu::TexturePtr>{assets.getTexture("t1"), assets.getTexture("t2"), assets.getTexture("t3")});
    stage->addChild(marker);
    return marker;
  }
};

TEST_F(TargetGameEffectTest, FlipsFiveFramesThenSpinsGrowsAndFadesAndEndsInItsFourteenthFrame) {
  auto marker = make();
  std::vector<std::string> flips;
  for (int frame = 0; frame < 5; ++frame) {
    frames(1);
    flips.push_back(shownBox(*marker->image));
  }
  EXPECT_EQ(flips, (std::vector<std::string>{"t1", "t1", "t2", "t2", "t3"}));
  EXPECT_DOUBLE_EQ(marker->rot, 0);
  EXPECT_DOUBLE_EQ(marker->image->alpha(), 1);

  int completions = 0;
  double rotAtEnd = 0, scaleAtEnd = 0, alphaAtEnd = 0;
  // The values are taken inside the handler because the marker's parts are disposed by the time
  // the frame returns.
  marker->onComplete.add([&] {
    ++completions;
    rotAtEnd = marker->rot;
    scaleAtEnd = marker->holder->scaleX();
    alphaAtEnd = marker->image->alpha();
  });
  frames(8);
  EXPECT_EQ(completions, 0) << "13 frames in, the marker is still up";
  EXPECT_EQ(marker->parent(), stage.get());

  frames(1);
  EXPECT_EQ(completions, 1);
  // Nine moving frames at 1.5 degrees, 0.03 of scale and 0.07 of alpha: 9 * 1.5 = 13.5, 1 + 0.27 =
  // 1.27 and 1 - 0.63 = 0.37.
  EXPECT_NEAR(rotAtEnd, 13.5, 1e-9);
  EXPECT_NEAR(scaleAtEnd, 1.27, 1e-9);
  EXPECT_NEAR(alphaAtEnd, 0.37, 1e-9);
  EXPECT_EQ(marker->parent(), nullptr) << "removed itself";
  EXPECT_TRUE(marker->disposed());
  EXPECT_TRUE(marker->holder->disposed() && marker->imageP->disposed() && marker->image->disposed());

  frames(3);
  EXPECT_EQ(completions, 1);
}

TEST_F(TargetGameEffectTest, GrowsAboutTheMarkersMiddleAndSpinsAboutItsPivot) {
  auto marker = make();
  frames(9);  // four frames of spin and growth
  const double fit = 0.5;
  // A point that the matrix maps onto itself is the centre of the motion. After four frames the
  // scale is 1.12, so growth about the corner would push the middle out by 12 percent.
  const core::Point grown = marker->holder->transformationMatrix().transform(
      {TargetGameEffect::PICTURE_WIDTH / 2 * fit, TargetGameEffect::PICTURE_HEIGHT / 2 * fit});
  EXPECT_NEAR(grown.x, TargetGameEffect::PICTURE_WIDTH / 2 * fit, 1e-9);
  EXPECT_NEAR(grown.y, TargetGameEffect::PICTURE_HEIGHT / 2 * fit, 1e-9);
  const core::Point pivot{TargetGameEffect::PIVOT_X * fit, TargetGameEffect::PIVOT_Y * fit};
  const core::Point turned = marker->imageP->transformationMatrix().transform(pivot);
  EXPECT_NEAR(turned.x, pivot.x, 1e-9);
  EXPECT_NEAR(turned.y, pivot.y, 1e-9);
  EXPECT_NEAR(marker->imageP->rotation(), 6 * 3.141592653589793 / 180, 1e-12);
}

TEST_F(TargetGameEffectTest, TouchesPassThroughToWhatLiesBelow) {
  auto marker = make();
  EXPECT_EQ(stage->hitTest({100, 100}), stage.get());
}

TEST_F(TargetGameEffectTest, ReleasedWithItsParentItStopsThere) {
  auto field = std::make_shared<gpu::Sprite>();
  stage->addChild(field);
  auto marker = make();
  // Moves the marker from the stage, where make put it, into the field.
  field->addChild(marker);
  int completions = 0;
  marker->onComplete.add([&] { ++completions; });
  frames(3);
  field->removeFromParent(true);
  // Eleven more frames would have completed it; a counter still at 3 shows that disposal cut it
  // off from the frames.
  frames(20);
  EXPECT_EQ(marker->counter, 3);
  EXPECT_EQ(completions, 0);
}

TEST(TargetGameEffectTextures, FewerThanThreeAreRefused) {
  EXPECT_THROW(TargetGameEffect({}), std::invalid_argument);
}

}  // namespace
