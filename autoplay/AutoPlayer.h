#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "autoplay/Scene.h"
#include "autoplay/SyntheticInput.h"
#include "core/Loop.h"

namespace autoplay {

// Plays the whole game as a player would, for end-to-end runs: it looks at
// the displays after each frame and answers with touches on what it sees,
// put on the OS event queue for the next frame. It starts a new game, skips
// the story, finishes each map, solves each level by dragging and turning
// its pieces, pops every other bubble, now and then loses a level by waiting and
// tries again, until the end screen leads back to the main menu; then it
// ends the loop. It never calls the game: only the displays and the event
// queue connect the two.
class AutoPlayer {
 public:
  AutoPlayer(core::Loop& loop, plat::Window& window, gpu::Engine& engine, vec::Stage& classicStage);
  ~AutoPlayer();
  AutoPlayer(const AutoPlayer&) = delete;
  AutoPlayer& operator=(const AutoPlayer&) = delete;

  // Back at the main menu after the end screen.
  bool finished() const { return finished_; }
  // Why the run stopped short, if it did.
  const std::string& failure() const { return failure_; }
  // Levels won and lost so far.
  uint32_t levelsWon() const { return won_; }
  uint32_t levelsLost() const { return lost_; }

  // No other screen for this long means the game is stuck: the longest
  // level lasts ten minutes.
  static constexpr int STUCK_FRAMES = 60 * 60 * 15;
  // Of this many levels played, one is first lost by waiting the countdown out.
  static constexpr uint32_t LOSE_EVERY = 12;

 private:
  struct Step {
    int waitFrames;
    std::function<void()> act;
  };

  void onFrame();
  void decide(const std::string& screen);
  void decideGameplay(gpu::DisplayObject& screen);
  bool popBubble(gpu::DisplayObject& screen);
  void drag(core::Point from, core::Point to);
  bool answerClassicScreen();
  // Taps the named part of the screen; false when it is not shown.
  bool tapPart(const std::string& screen, std::string_view part);
  void tap(core::Point at);
  void then(int waitFrames, std::function<void()> act) { steps_.push_back({waitFrames, std::move(act)}); }
  void fail(std::string why);

  core::Loop& loop_;
  Scene scene_;
  SyntheticInput input_;
  core::HookId hook_;
  std::deque<Step> steps_;
  std::string lastScreen_;
  int settledFrames_ = 0;
  int framesOnScreen_ = 0;
  // Levels played, retries included, and whether this one is to be lost.
  uint32_t visits_ = 0;
  bool losing_ = false;
  bool continued_ = false;
  // Bubbles seen so far this level; every other one is popped.
  std::set<const void*> bubblesSeen_;
  bool sawEnd_ = false;
  bool finished_ = false;
  std::string failure_;
  uint32_t won_ = 0;
  uint32_t lost_ = 0;
};

}  // namespace autoplay
