/*
 * Checks the burst of 14 stars by fixing the random source, so that speed, throw, size and picture
 * are known in advance. The burst puts its stars into the holder s; each star then spins, flies
 * and fades on its own frame listener and drops that listener once it is invisible. The holder
 * counts frames itself and goes in the 41st, taking any star still fading with it. A random source
 * has to be set before the burst is made, since the stars draw their values on creation.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EffectTextures.h"
#include "game/utils/UtilFunctions.h"
#include "game/views/engine/StarsEffect.h"

namespace {

using game::StarSprite;
using game::StarsEffect;
using game::UtilFunctions;

class StarsEffectTest : public EffectTest {
 protected:
  // The source is set through a static function and would otherwise stay fixed for tests that run
  // later.
  void TearDown() override { UtilFunctions::setRandomSource(nullptr); }

  // Every draw gives r: the stars' k, speed, sideways and upward throws and
  // size come out the same for all 14.
  std::shared_ptr<StarsEffect> burstDrawing(double r) {
    UtilFunctions::setRandomSource([r] { return r; });
    auto burst = std::make_shared<StarsEffect>();
    burst->setX(400);
    burst->setY(300);
    stage->addChild(burst);
    return burst;
  }

  // Valid only while the holder exists, so before the 41st frame; s is null after that.
  StarSprite& firstStar(const StarsEffect& burst) { return static_cast<StarSprite&>(*burst.s->childAt(0)); }
};

TEST_F(StarsEffectTest, FourteenStarsDrawnFromTheirRanges) {
  struct Case {
    double r;
    const char* picture;
    double speed, movSpdX, movSpdY, scale;
  };
  // 0 and 0.999 stand for the two ends of a draw: speeds run from 11 to 19, sideways throws from
  // -4 to 4, and the upward throw from 0 to -13, negative being up.
  for (const Case& c : {Case{0.0, "star1", 11, -4, 0, 0.31}, Case{0.999, "star4", 19, 4, -13, 0.69}}) {
    auto burst = burstDrawing(c.r);
    ASSERT_EQ(burst->s->numChildren(), StarsEffect::amountOfStars);
    StarSprite& star = firstStar(*burst);
    EXPECT_EQ(star.speed, c.speed) << c.r;
    EXPECT_EQ(star.movSpdX, c.movSpdX) << c.r;
    EXPECT_EQ(star.movSpdY, c.movSpdY) << c.r;
    EXPECT_DOUBLE_EQ(star.scaleX(), c.scale) << c.r;
    EXPECT_DOUBLE_EQ(star.scaleY(), c.scale) << c.r;
    EXPECT_DOUBLE_EQ(star.alpha2, 1.5);
    auto& image = static_cast<gpu::Image&>(*star.childAt(0));
    EXPECT_EQ(shownBox(image), c.picture);
    EXPECT_DOUBLE_EQ(image.scaleX(), 2);
    EXPECT_DOUBLE_EQ(image.x(), -image.width() / 2) << "centred on the star";
    EXPECT_DOUBLE_EQ(image.y(), -image.height() / 2);
    burst->removeFromParent(true);
  }
}

TEST_F(StarsEffectTest, AStarSpinsFliesWithGravityAndFadesOnceBelowOne) {
  auto burst = burstDrawing(0.999);  // speed 19, thrown (4, -13)
  StarSprite& star = firstStar(*burst);
  frames(1);
  EXPECT_NEAR(star.rotation(), 19 * 3.141592653589793 / 180, 1e-12);
  // Each unit of throw moves the star 3 * 0.5 = 1.5 per frame, so 4 gives x = 6 and -13 gives y =
  // -19.5. Gravity adds 1 to movSpdY after the move, so the second frame uses -12 and y reaches
  // -37.5.
  EXPECT_DOUBLE_EQ(star.x(), 4 * 3 * 0.5);
  EXPECT_DOUBLE_EQ(star.y(), -13 * 3 * 0.5);
  EXPECT_EQ(star.movSpdY, -12) << "gravity";
  EXPECT_DOUBLE_EQ(star.alpha(), 1) << "alpha2 1.437 is still above 1";
  frames(1);
  EXPECT_DOUBLE_EQ(star.y(), (-13 - 12) * 3 * 0.5);
  // alpha2 starts at 1.5 and loses speed / 300 per frame, while the alpha on show is capped at 1.
  // After ten frames at speed 19 it is about 0.867, so the fade has become visible.
  frames(8);  // alpha2 = 1.5 - 19 * 10 / 300
  EXPECT_NEAR(star.alpha(), 1.5 - 190.0 / 300, 1e-12);
}

TEST_F(StarsEffectTest, TheFastestStarStopsAfter24FramesAndTheHolderGoesAtThe41st) {
  auto burst = burstDrawing(0.999);
  // Held by shared pointer so the star can still be examined after the holder has let it go.
  auto star = std::static_pointer_cast<StarSprite>(burst->s->childAt(0));
  // After 23 frames alpha2 is 1.5 - 437 / 300, about 0.043; the 24th takes it below 0, where the
  // alpha shown is 0 and the listener is removed.
  frames(23);
  EXPECT_GT(star->alpha(), 0);
  EXPECT_TRUE(star->hasFrameListener(star.get()));
  frames(1);
  EXPECT_EQ(star->alpha(), 0);
  EXPECT_FALSE(star->hasFrameListener(star.get())) << "a faded star stops";
  const double y = star->y();
  frames(1);
  EXPECT_EQ(star->y(), y);

  frames(15);  // 40 frames
  ASSERT_TRUE(burst->s);
  EXPECT_EQ(burst->s->cnt, 40);
  frames(1);
  EXPECT_FALSE(burst->s) << "the holder goes in the 41st frame";
  EXPECT_EQ(burst->numChildren(), 0);
  EXPECT_TRUE(star->disposed());
}

TEST_F(StarsEffectTest, TheSlowestStarIsStillFadingWhenTheHolderGoes) {
  auto burst = burstDrawing(0.0);  // speed 11
  auto star = std::static_pointer_cast<StarSprite>(burst->s->childAt(0));
  frames(40);
  EXPECT_GT(star->alpha(), 0);
  // 1.5 - 440 / 300 leaves about 0.033, so the holder's end cuts off the last trace of this star.
  EXPECT_NEAR(star->alpha(), 1.5 - 440.0 / 300, 1e-12);
  frames(1);
  EXPECT_TRUE(star->disposed());
  burst->destroy();  // after its own end: nothing more
  EXPECT_EQ(burst->numChildren(), 0);
}

TEST_F(StarsEffectTest, TouchesOnTheStarsReachTheFieldHoldingThem) {
  auto field = std::make_shared<gpu::Sprite>();
  stage->addChild(field);
  auto burst = burstDrawing(0.0);
  field->addChild(burst);
  gpu::DisplayObject* hit = stage->hitTest({400, 300});
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(field->contains(hit));
}

}  // namespace
