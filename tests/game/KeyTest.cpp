#include <gtest/gtest.h>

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

// First in the file: the only test that runs before initialize.
TEST(KeyTest, IsDownBeforeInitializeThrowsItsMessage) {
  try {
    Key::isDown(core::keys::Shift);
    FAIL() << "isDown before initialize returned";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Key class has yet been initialized.");
  }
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
