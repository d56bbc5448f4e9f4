#include "autoplay/AutoPlayer.h"

#include <utility>

#include "autoplay/PuzzleMoves.h"
#include "game/views/engine/BubbleEffect.h"

namespace autoplay {

namespace {
// Frames a player takes to look at a screen before touching it.
constexpr int kLookFrames = 12;
// Frames between a press and its release.
constexpr int kTapFrames = 3;
// Moves of a drag, one a frame, and the frames left for the pieces to land after it.
constexpr int kDragSteps = 6;
constexpr int kSettleFrames = 8;
}  // namespace

AutoPlayer::AutoPlayer(core::Loop& loop, plat::Window& window, gpu::Engine& engine, vec::Stage& classicStage)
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
    return;
  }
  const std::string screen = scene_.settledScreen();
  if (++framesOnScreen_ > STUCK_FRAMES)
    return fail("no way on from " + (lastScreen_.empty() ? std::string("the start") : lastScreen_) +
                " in fifteen minutes");
  if (scene_.splashUp() || scene_.loadingUp() || screen.empty()) {
    settledFrames_ = 0;
    return;
  }
  if (screen != lastScreen_) {
    lastScreen_ = screen;
    settledFrames_ = 0;
    framesOnScreen_ = 0;
    if (screen == "gamePlayView") {
      ++visits_;
      losing_ = visits_ % LOSE_EVERY == 2;
      continued_ = false;
      bubblesSeen_.clear();
    }
  }
  // A level is played from its first frame; every other screen is looked at first.
  if (++settledFrames_ >= kLookFrames || screen == "gamePlayView") decide(screen);
}

bool AutoPlayer::answerClassicScreen() {
  // An open question is answered first: the auto-player never means to leave.
  for (const std::string_view button : {"no_btn", "skip_mc", "continue_btn", "nextButton", "tryAgain"}) {
    if (const auto at = scene_.classicCentre(button)) {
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
  } else if (screen == "gamePlayView") {
    if (gpu::DisplayObject* shown = scene_.screen(screen)) decideGameplay(*shown);
    return;
  } else {
    if (screen == "endGameView") sawEnd_ = true;
    acted = answerClassicScreen();
  }
  if (acted) settledFrames_ = 0;
}

void AutoPlayer::drag(core::Point from, core::Point to) {
  const core::Point a = scene_.stageToDevice(from), b = scene_.stageToDevice(to);
  then(0, [this, a] { input_.press(a); });
  for (int i = 1; i <= kDragSteps; ++i) {
    const double t = double(i) / kDragSteps;
    const core::Point p{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    then(1, [this, p] { input_.move(p); });
  }
  then(1, [this, b] { input_.release(b); });
  then(kSettleFrames, [] {});
}

bool AutoPlayer::popBubble(gpu::DisplayObject& screen) {
  for (game::BubbleEffect* bubble : PuzzleMoves::bubbles(screen)) {
    if (bubble->bubbleClicked || !bubblesSeen_.insert(bubble).second) continue;
    // Every other bubble is left to rise away.
    if (bubblesSeen_.size() % 2 == 0) continue;
    tap(scene_.centreOf(*bubble));
    return true;
  }
  return false;
}

void AutoPlayer::decideGameplay(gpu::DisplayObject& screen) {
  if (gpu::DisplayObject* next = Scene::find(screen, "continueButton")) {
    if (!continued_) ++won_;
    continued_ = true;
    tap(scene_.centreOf(*next));
    then(kLookFrames, [] {});
    return;
  }
  // Losing is waiting for the countdown to run out.
  if (losing_) return;
  if (popBubble(screen)) return;
  const auto move = PuzzleMoves::next(screen);
  if (!move) return;
  if (move->kind == PuzzleMove::Kind::Tap) {
    tap(scene_.stageToDevice(move->from));
    then(kSettleFrames, [] {});
  } else {
    drag(move->from, move->to);
  }
}

}  // namespace autoplay
