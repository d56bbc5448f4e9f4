#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "core/Keys.h"
#include "game/keyboard/Key.h"
#include "vector/Stage.h"

namespace {

using game::Key;

// The key state lives for the whole process, so every test shares one stage.
vec::Stage& classicStage() {
  static const auto stage = std::make_shared<vec::Stage>(64, 64);
  return *stage;
}

// The key state lives for the process and another test may have started
// it, so the check runs in a process of its own, started afresh.
TEST(KeyTest, IsDownBeforeInitializeThrowsItsMessage) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        try {
          Key::isDown(core::keys::Shift);
        } catch (const std::logic_error& e) {
          std::exit(std::string(e.what()) == "Key class has yet been initialized." ? 0 : 1);
        }
        std::exit(2);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(KeyTest, HeldKeysFollowDownAndUpAndAreForgottenOnDeactivate) {
  vec::Stage& stage = classicStage();
  Key::initialize(stage);
  stage.keyDown.dispatch(core::keys::Shift);
  stage.keyDown.dispatch('A');
  EXPECT_TRUE(Key::isDown(core::keys::Shift));
  EXPECT_TRUE(Key::isDown('A'));
  EXPECT_FALSE(Key::isDown('B'));

  stage.keyUp.dispatch('A');
  stage.keyUp.dispatch('B');  // never pressed
  EXPECT_FALSE(Key::isDown('A'));
  EXPECT_TRUE(Key::isDown(core::keys::Shift));

  stage.deactivate.dispatch();
  stage.activate.dispatch();
  EXPECT_FALSE(Key::isDown(core::keys::Shift)) << "held while leaving reads as released on return";
  stage.keyDown.dispatch(core::keys::Shift);
  EXPECT_TRUE(Key::isDown(core::keys::Shift));
  stage.keyUp.dispatch(core::keys::Shift);
}

TEST(KeyTest, OnlyTheFirstInitializeCounts) {
  Key::initialize(classicStage());
  vec::Stage other(64, 64);
  Key::initialize(other);
  other.keyDown.dispatch('Q');
  EXPECT_FALSE(Key::isDown('Q'));
  classicStage().keyDown.dispatch('Q');
  EXPECT_TRUE(Key::isDown('Q'));
  classicStage().keyUp.dispatch('Q');
}

}  // namespace
