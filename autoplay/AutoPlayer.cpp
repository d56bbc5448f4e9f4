#include "autoplay/AutoPlayer.h"

#include <utility>

namespace autoplay {

namespace {
// Frames a player takes to look at a screen before touching it.
constexpr int kLookFrames = 12;
// Frames between a press and its release.
constexpr int kTapFrames = 3;
}  // namespace

AutoPlayer::AutoPlayer(core::Loop& loop, core::Window& window, gpu::Engine& engine, vec::Stage& classicStage)
    : loop_(loop),
      scene_(engine, classicStage),
      input_(window),
      // After the frame is drawn: what the player sees is what the frame showed.
      hook_(loop.addHook(core::Phase::Present, [this] { onFrame(); })) {}

AutoPlayer::~AutoPlayer() { loop_.removeHook(hook_); }

void AutoPlayer::fail(std::string why) {
  if (failure_.empty()) failure_ = std::move(why);
  loop_.requestExit();
}

void AutoPlayer::tap(core::Point at) {
  then(0, [this, at] { input_.press(at); });
  then(kTapFrames, [this, at] { input_.release(at); });
}

void AutoPlayer::onFrame() {
  if (finished_ || !failure_.empty()) return;
  if (!steps_.empty()) {
    Step& next = steps_.front();
    if (next.waitFrames-- > 0) return;
    const auto act = std::move(next.act);
    steps_.pop_front();
    act();
    idleFrames_ = 0;
    return;
  }
  if (++idleFrames_ > STUCK_FRAMES)
    return fail("nothing to do for two minutes" + (lastScreen_.empty() ? std::string() : " on " + lastScreen_));
  const std::string screen = scene_.settledScreen();
  if (scene_.splashUp() || scene_.loadingUp() || screen.empty()) {
    settledFrames_ = 0;
    return;
  }
  if (screen != lastScreen_) {
    lastScreen_ = screen;
    settledFrames_ = 0;
    idleFrames_ = 0;
  }
  if (++settledFrames_ >= kLookFrames) decide(screen);
}

bool AutoPlayer::answerClassicScreen() {
  // An open question is answered first: the auto-player never means to leave.
  for (const std::string_view button : {"no_btn", "skip_mc", "continue_btn", "nextButton", "tryAgain"}) {
    if (const auto at = scene_.classicCentre(button)) {
      if (button == "nextButton") ++won_;
      if (button == "tryAgain") ++lost_;
      tap(*at);
      return true;
    }
  }
  return false;
}

bool AutoPlayer::tapPart(const std::string& screen, std::string_view part) {
  gpu::DisplayObject* shown = scene_.screen(screen);
  gpu::DisplayObject* target = shown ? Scene::find(*shown, part) : nullptr;
  if (!target) return false;
  tap(scene_.centreOf(*target));
  return true;
}

void AutoPlayer::decide(const std::string& screen) {
  bool acted = false;
  if (screen == "mainMenu") {
    if (sawEnd_) {
      finished_ = true;
      loop_.requestExit();
      return;
    }
    acted = tapPart(screen, "btn_start_game");
  } else if (screen == "mapView") {
    acted = tapPart(screen, "play");
  } else {
    if (screen == "endGameView" && !sawEnd_) {
      sawEnd_ = true;
      ++won_;
    }
    acted = answerClassicScreen();
  }
  if (acted) settledFrames_ = 0;
}

}  // namespace autoplay
