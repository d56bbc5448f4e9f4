#pragma once

#include <cstdint>
#include <deque>
#include <functional>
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
// its pieces, pops some bubbles, now and then loses a level by waiting and
// tries again, until the end screen leads back to the main menu; then it
// ends the loop. It never calls the game: only the displays and the event
// queue connect the two.
class AutoPlayer {
 public:
  AutoPlayer(core::Loop& loop, core::Window& window, gpu::Engine& engine, vec::Stage& classicStage);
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

  // Nothing to do for this long, on a screen or between screens, means the game is stuck.
  static constexpr int STUCK_FRAMES = 60 * 120;

 private:
  struct Step {
    int waitFrames;
    std::function<void()> act;
  };

  void onFrame();
  void decide(const std::string& screen);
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
  int idleFrames_ = 0;
  bool sawEnd_ = false;
  bool finished_ = false;
  std::string failure_;
  uint32_t won_ = 0;
  uint32_t lost_ = 0;
};

}  // namespace autoplay
