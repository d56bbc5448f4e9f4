/*
 * Checks the static key state, which learns of held keys from the signals of one stage. Tests
 * raise the stage's signals directly and then ask isDown. Because the state is shared by the
 * process but tied to the life of that stage, each test makes its own stage and lets it go at the
 * end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "core/Keys.h"
#include "game/keyboard/Key.h"
#include "vector/Stage.h"

namespace {

using game::Key;

// The key state lasts as long as the stage it listens to, so each test
// starts with none and makes its own.
std::shared_ptr<vec::Stage> makeStage() { return std::make_shared<vec::Stage>(64, 64); }

// Expects isDown to throw with this exact message. An exception of another type is not caught here
// and fails the test by itself.
void expectNotStarted() {
  try {
    Key::isDown(core::keys::Shift);
    ADD_FAILURE() << "isDown answered without a stage";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Key class has yet been initialized.");
  }
}

TEST(KeyTest, HeldKeysFollowDownAndUpAndAreForgottenOnDeactivate) {
  const auto stage = makeStage();
  Key::initialize(*stage);
  stage->keyDown.dispatch(core::keys::Shift);
  stage->keyDown.dispatch('A');
  EXPECT_TRUE(Key::isDown(core::keys::Shift));
  EXPECT_TRUE(Key::isDown('A'));
  EXPECT_FALSE(Key::isDown('B'));

  stage->keyUp.dispatch('A');
  stage->keyUp.dispatch('B');  // never pressed
  EXPECT_FALSE(Key::isDown('A'));
  EXPECT_TRUE(Key::isDown(core::keys::Shift));

  // Leaving clears the held keys and returning does not bring them back; a new key press is
  // needed.
  stage->deactivate.dispatch();
  stage->activate.dispatch();
  EXPECT_FALSE(Key::isDown(core::keys::Shift)) << "held while leaving reads as released on return";
  stage->keyDown.dispatch(core::keys::Shift);
  EXPECT_TRUE(Key::isDown(core::keys::Shift));
}

TEST(KeyTest, OnlyTheFirstInitializeCountsWhileItsStageLives) {
  const auto stage = makeStage();
  Key::initialize(*stage);
  const auto other = makeStage();
  // While the first stage lives this call changes nothing, so keys sent to the other stage go
  // unseen.
  Key::initialize(*other);
  other->keyDown.dispatch('Q');
  EXPECT_FALSE(Key::isDown('Q'));
  stage->keyDown.dispatch('Q');
  EXPECT_TRUE(Key::isDown('Q'));
}

// One stage after another, as one run after another in a process.
TEST(KeyTest, IsDownThrowsItsMessageUntilAStageIsListenedToAndAgainOnceItIsGone) {
  // Works because the stages of earlier tests are already destroyed; one still alive would make
  // isDown answer.
  expectNotStarted();
  {
    // The inner block ends the stage's life, and with it the key state, without a call to Key.
    const auto stage = makeStage();
    Key::initialize(*stage);
    stage->keyDown.dispatch(core::keys::Shift);
    EXPECT_TRUE(Key::isDown(core::keys::Shift));
  }
  expectNotStarted();

  // A new stage can be taken up once the old one is gone, and it starts with no keys held.
  const auto next = makeStage();
  Key::initialize(*next);
  EXPECT_FALSE(Key::isDown(core::keys::Shift)) << "nothing held from the stage before";
  next->keyDown.dispatch('A');
  EXPECT_TRUE(Key::isDown('A'));
}

}  // namespace
