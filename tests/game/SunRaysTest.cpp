/*
 * Checks the sheep-and-rays overlay: how its children are laid out, how far the rays turn per
 * frame, and how the static SunRays::showing flag follows the overlay's life. The flag and the
 * random source outlive a test, so the fixture clears the first before a test and takes any
 * replacement of the second out afterwards. The lifetime tests end an overlay by destroy, by its
 * parent's dispose, by plain destruction and by leaving a statics scope, then read the flag.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EffectTextures.h"
#include "game/host/GameHost.h"
#include "game/utils/UtilFunctions.h"
#include "game/views/engine/SunRays.h"

namespace {

using game::SunRays;
using game::UtilFunctions;

constexpr double kDegree = 3.141592653589793 / 180;

class SunRaysTest : public EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    statics.set({.sunRaysShowing = false});
  }
  void TearDown() override { UtilFunctions::setRandomSource(nullptr); }
};

TEST_F(SunRaysTest, RaysThenSheepThenCaptionAllAboutTheStageCentre) {
  UtilFunctions::setRandomSource([] { return 0.99; });  // caption 5
  auto rays = std::make_shared<SunRays>();
  ASSERT_EQ(rays->numChildren(), 26);
  for (int i = 0; i < 24; ++i) {
    auto ray = std::dynamic_pointer_cast<gpu::Sprite>(rays->childAt(i));
    ASSERT_TRUE(ray);
    EXPECT_DOUBLE_EQ(ray->x(), 512);
    EXPECT_DOUBLE_EQ(ray->y(), 384);
    // The angle is stored unwrapped: ray 23 reads 345 degrees in radians, not -15.
    EXPECT_NEAR(ray->rotation(), 15 * i * kDegree, 1e-12) << i;
    // Measured in the ray's own coordinates, so its rotation does not distort the box.
    const core::Rect beam = ray->childAt(0)->bounds(ray.get());
    EXPECT_DOUBLE_EQ(beam.x + beam.width / 2, 0) << "the ray picture is centred on its container";
    EXPECT_DOUBLE_EQ(beam.y + beam.height / 2, 0);
  }
  EXPECT_EQ(rays->childAt(24), rays->sheep);
  EXPECT_EQ(rays->childAt(25), rays->caption);
  EXPECT_EQ(shownBox(*rays->sheep), "sheepAmazingEffect");
  EXPECT_DOUBLE_EQ(rays->sheep->x(), 512 - 100);
  EXPECT_DOUBLE_EQ(rays->sheep->y(), 384 - 80);
  EXPECT_EQ(shownBox(*rays->caption), "effectText5");
  EXPECT_DOUBLE_EQ(rays->caption->x() + rays->caption->width() / 2, 512) << "centred on the sheep";
  EXPECT_DOUBLE_EQ(rays->caption->y(), 384 + 80) << "top at the sheep's bottom edge";
}

TEST_F(SunRaysTest, EveryRayTurnsAFurtherThreeTenthsOfADegreeEachFrame) {
  auto rays = std::make_shared<SunRays>();
  stage->addChild(rays);
  frames(10);
  // Ten frames of 0.3 degrees add 3, so ray 7 goes from 105 to 108 degrees.
  for (int i : {0, 7, 23}) EXPECT_NEAR(rays->childAt(i)->rotation(), (15 * i + 3.0) * kDegree, 1e-9) << i;
}

TEST_F(SunRaysTest, ShowingFromConstructionUntilDestroyWhichReleasesEverything) {
  EXPECT_FALSE(SunRays::showing);
  auto rays = std::make_shared<SunRays>();
  stage->addChild(rays);
  EXPECT_TRUE(SunRays::showing);
  // Held here so that the ray can still be asked about its state once destroy has emptied the
  // overlay.
  auto ray = rays->childAt(3);
  rays->destroy();
  EXPECT_FALSE(SunRays::showing);
  EXPECT_EQ(rays->numChildren(), 0);
  EXPECT_TRUE(ray->disposed());
  EXPECT_EQ(rays->parent(), stage.get()) << "the caller removes the overlay";
  rays->destroy();
  EXPECT_FALSE(SunRays::showing);
}

TEST_F(SunRaysTest, ShowingIsClearedWhenTheOverlayGoesWithItsParentOrIsDropped) {
  auto field = std::make_shared<gpu::Sprite>();
  field->addChild(std::make_shared<SunRays>());
  EXPECT_TRUE(SunRays::showing);
  field->dispose();
  EXPECT_FALSE(SunRays::showing) << "released with the field";

  { SunRays dropped; }
  EXPECT_FALSE(SunRays::showing) << "freed without a destroy";
}

TEST_F(SunRaysTest, AnOldOverlayFreedLateDoesNotClearANewOnesFlag) {
  auto old = std::make_shared<SunRays>();
  old->destroy();
  auto current = std::make_shared<SunRays>();
  // The destructor of old runs here. Its destroy has already given the flag up, so it must not
  // clear it a second time, now that current has set it.
  old.reset();
  EXPECT_TRUE(SunRays::showing);
}

// An overlay a test leaves up must not mark the next test's screen as showing one.
TEST_F(SunRaysTest, AStaticsScopePutsShowingBackAsItFoundIt) {
  // Declared outside the scope so that the overlay outlives it: the flag falls because the scope
  // ends, not because a destructor ran.
  std::shared_ptr<SunRays> leftUp;
  {
    game::GameStatics scope;
    leftUp = std::make_shared<SunRays>();
    EXPECT_TRUE(SunRays::showing);
  }
  EXPECT_FALSE(SunRays::showing);
}

}  // namespace
