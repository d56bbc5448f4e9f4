/*
 * Queues mouse, finger and key input through SyntheticInput, runs frames, and compares what the
 * game side heard. A named quad inside a holder writes each touch it receives to a log as phase,
 * touch id and position. Input calls alone change nothing in the log; a test has to run a frame
 * before it looks.
 */
#include "autoplay/SyntheticInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "autoplay/Scene.h"
#include "core/Application.h"
#include "core/Keys.h"
#include "display/Quad.h"

namespace {

// The auto-player's hands reach the game through the window's own event
// pump, as a real mouse, fingers and keys do.
class SyntheticInputTest : public HeadlessGame {
 protected:
  // Without the pump switched on, the frames run by the tests would not collect the queued input.
  SyntheticInputTest() : HeadlessGame({.pumpEvents = true}) {}

  void SetUp() override {
    target->setName("target");
    target->setX(300);
    target->setY(200);
    holder->addChild(target);
    engine.stage().addChild(holder);
    target->addTouchListener(this, [this](const gpu::TouchEvent& e) {
      for (const gpu::Touch& t : e.touches) {
        // A phase that is neither Began nor Moved is written as "ended".
        const char* phase = t.phase == gpu::TouchPhase::Began ? "began" : t.phase == gpu::TouchPhase::Moved ? "moved" : "ended";
        log.push_back(std::string(phase) + " " + std::to_string(t.id) + " " + std::to_string(int(t.global.x)) + "," +
                      std::to_string(int(t.global.y)));
      }
    });
  }

  std::shared_ptr<gpu::Sprite> holder = std::make_shared<gpu::Sprite>();
  std::shared_ptr<gpu::Quad> target = std::make_shared<gpu::Quad>(100, 50);
  autoplay::SyntheticInput input{window};
  autoplay::Scene scene{engine, *classicStage};
  std::vector<std::string> log;
};

TEST_F(SyntheticInputTest, AMouseDragFoundByNameArrivesAsTouchesOnTheNextPump) {
  gpu::DisplayObject* found = autoplay::Scene::find(engine.stage(), "target");
  ASSERT_EQ(found, target.get());
  const core::Point centre = scene.centreOf(*found);
  // The quad is 100 by 50 at 300,200, so its middle is 300 + 50, 200 + 25.
  EXPECT_EQ(centre.x, 350);
  EXPECT_EQ(centre.y, 225);

  input.press(centre);
  EXPECT_TRUE(log.empty());
  frames(1);
  input.move({360, 230});
  input.release({370, 240});
  frames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"began 0 350,225", "moved 0 360,230", "ended 0 370,240"}));

  // A hidden object is not found, so a name lookup yields only what a player could see.
  target->setVisible(false);
  EXPECT_EQ(autoplay::Scene::find(engine.stage(), "target"), nullptr);
}

TEST_F(SyntheticInputTest, TwoFingersAreTwoTouchesAndAKeyIsAKeyOfTheApplication) {
  input.fingerDown(5, {310, 210});
  input.fingerDown(9, {390, 240});
  input.fingerUp(9, {390, 240});
  input.fingerUp(5, {310, 210});
  frames(1);
  // Fingers 5 and 9 become touches 0 and 1, numbered in order of landing. Lifting 9 first does not
  // renumber the other. All four events arrive in one frame, in the order they were made.
  EXPECT_EQ(log, (std::vector<std::string>{"began 0 310,210", "began 1 390,240", "ended 1 390,240", "ended 0 310,210"}));

  std::vector<uint32_t> keys;
  core::Application::instance().keyDown.add([&](core::KeyEvent& e) { keys.push_back(e.code); });
  input.tapKey(SDLK_ESCAPE);
  frames(1);
  EXPECT_EQ(keys, (std::vector<uint32_t>{core::keys::Back}));
}

}  // namespace
