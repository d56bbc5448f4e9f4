#include "autoplay/AutoPlayer.h"

#include <utility>

namespace autoplay {

namespace {
// Frames a player takes to look at a screen before touching it.
constexpr int kLookFrames = 12;
// Frames between a press and its release.
constexpr int kTapFrames = 3;
}  // namespace

AutoPlayer::AutoPlayer(core::Loop& loop, core::Window& window, gpu::Engine& engine, vec::Stage& classicStage,
                       Options options)
    : loop_(loop),
      scene_(engine, classicStage),
      input_(window),
      options_(options),
      random_(options.seed),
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
  for (const char* button : {"no_btn", "skip_mc", "continue_btn", "nextButton", "tryAgain"}) {
    if (const auto at = scene_.classicCentre(button)) {
      tap(*at);
      return true;
    }
  }
  return false;
}

void AutoPlayer::decide(const std::string& screen) {
  if (screen == "endGameView") sawEnd_ = true;
  if (screen == "mainMenu" && sawEnd_) {
    finished_ = true;
    loop_.requestExit();
    return;
  }
  if (answerClassicScreen()) settledFrames_ = 0;
}

}  // namespace autoplay
