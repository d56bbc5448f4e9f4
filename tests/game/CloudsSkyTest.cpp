/*
 * Checks the scrolling cloud strip of the main menu against a virtual clock: its start, its linear
 * run to zero, its restart and the ways it stops. The fixture registers a plain white picture as
 * "cloudSky" before a sky is built, and time passes only through seconds(), so positions can be
 * compared with exact fractions of the 142 s pass.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TempDir.h"
#include "core/Loop.h"
#include "display/Renderer.h"
#include "game/assets/AssetsManager.h"
#include "game/host/GameHost.h"
#include "game/views/main_menu/CloudsSky.h"
#include "platform/AppStorage.h"
#include "platform/Window.h"
#include "tween/Juggler.h"
#include "vector/Shape.h"

namespace {

using game::AssetsManager;
using game::CloudsSky;

// A 1024 x 768 stage at a main-menu ratio of 0.5, with "cloudSky"
// registered; the clock moves one second per frame.
class CloudsSkyTest : public ::testing::Test {
 protected:
  CloudsSkyTest() {
    plat::AppStorage::instance().setDataDirectory(dataDir.path());
    auto cloud = std::make_shared<vec::Shape>();
    cloud->setName("cloudSky");
    cloud->graphics().beginFill(0xFFFFFF);
    cloud->graphics().drawRect(0, 0, 200, 50);
    cloud->graphics().endFill();
    EXPECT_TRUE(AssetsManager::getInstance().addGraphics({cloud}));
  }
  ~CloudsSkyTest() override {
    // The registry is reached through a single instance that outlives the fixture, so the picture
    // is taken out again for the next test.
    AssetsManager::getInstance().deleteAtlasesByTextureNames({"cloudSky"});
  }

  void seconds(int n) { loop.advanceFrames(n, 1000); }

  const TempDir dataDir;
  // The order of these members matters: the renderer needs the window, the statics point at the
  // renderer, and the juggler runs on the loop. Each has to exist before the next and outlive it.
  plat::Window window{plat::Window::Options{"sky test", 64, 64, false}};
  gpu::Renderer renderer{window.sdlWindow()};
  game::GameStatics statics{{.stage = core::Point{1024, 768}, .mainMenuRatio = 0.5, .renderer = &renderer}};
  core::Loop loop{std::make_shared<core::VirtualClock>()};
  tween::Juggler juggler{loop};
};

TEST_F(CloudsSkyTest, TheStripScrollsFromRightEdgeOnTheStageToZeroIn142sAndStartsAgain) {
  auto sky = std::make_shared<CloudsSky>();
  ASSERT_EQ(sky->numChildren(), 1);
  ASSERT_EQ(sky->childAt(0), sky->cloud);
  // The x at which the strip's right edge meets the stage's right edge. It is negative for a strip
  // wider than 1024.
  const double start = 1024 - sky->cloud->width();
  ASSERT_LT(start, 0) << "the strip is wider than the stage";
  EXPECT_DOUBLE_EQ(sky->cloud->x(), start);
  EXPECT_DOUBLE_EQ(sky->cloud->y(), 768 - 1258.95 * 0.5);
  seconds(71);
  EXPECT_NEAR(sky->cloud->x(), start / 2, 1e-6) << "linear, and runs off the stage too";
  seconds(70);
  // 141 of 142 seconds have passed, so 1/142 of the way is left.
  EXPECT_NEAR(sky->cloud->x(), start / 142, 1e-6);
  seconds(1);
  EXPECT_DOUBLE_EQ(sky->cloud->x(), start) << "back at the start at 142 s";
  seconds(71);
  EXPECT_NEAR(sky->cloud->x(), start / 2, 1e-6) << "the second pass is the same";
}

TEST_F(CloudsSkyTest, EachPassStartsFromTheStripsWidthAtThatMoment) {
  auto sky = std::make_shared<CloudsSky>();
  seconds(100);
  sky->cloud->setScaleX(2);
  const double wider = 1024 - sky->cloud->width();
  // Completes the first pass, 100 + 42 = 142 s, so the next one begins with the doubled scale.
  seconds(42);
  EXPECT_DOUBLE_EQ(sky->cloud->x(), wider);
  seconds(71);
  EXPECT_NEAR(sky->cloud->x(), wider / 2, 1e-6);
}

TEST_F(CloudsSkyTest, DestroyStopsTheStripWhereItIs) {
  auto sky = std::make_shared<CloudsSky>();
  seconds(30);
  const double at = sky->cloud->x();
  sky->destroy();
  // Longer than a whole pass, so a restart would show as well as a strip still moving.
  seconds(200);
  EXPECT_DOUBLE_EQ(sky->cloud->x(), at);
  EXPECT_EQ(sky->childAt(0), sky->cloud) << "it stays a child";
}

TEST_F(CloudsSkyTest, AStripThatOutlivesItsSkyStopsWithIt) {
  auto sky = std::make_shared<CloudsSky>();
  // This second reference keeps the strip alive when the sky is let go.
  const auto strip = sky->cloud;
  seconds(30);
  const double at = strip->x();
  sky.reset();
  seconds(200);
  EXPECT_DOUBLE_EQ(strip->x(), at);
}

}  // namespace
