// The gameplay screen's controls and the engine's reports: the in-game
// menu, pause, the hint, the tick, completion with the fact panel, and the
// two outcomes.
#include <string>
#include <vector>

#include "core/Loop.h"
#include "game/assets/AssetsManager.h"
#include "game/utils/ImagePrepairUtil.h"
#include "game/utils/MobileUtils.h"
#include "game/utils/SaveLoadData.h"
#include "game/views/GamePlayView.h"
#include "game/views/engine/EndGameEffect.h"
#include "tween/To.h"

namespace game {

void GamePlayView::onMenuClicked() { menu_mc->setVisible(true); }

void GamePlayView::onResumeClicked() { menu_mc->setVisible(false); }

// The engine restarts before the bubble records are made due again, and the grass bar is filled by
// hand so that it need not wait for the next tick.
void GamePlayView::onRestartClicked() {
  clearSuperHint();
  if (clock_sound) clock_sound->stop();
  gameEngine->restart();
  menu_mc->setVisible(false);
  timeView->setPercent(100);
  restartBubbles();
}

void GamePlayView::onMainMenuClicked() {
  MobileUtils::getInstance().onBack.dispatch();
  menu_mc->setVisible(false);
}

void GamePlayView::onPauseClicked() {
  if (sound) sound->stop();
  addChild(pauseView);
  try {
    gameEngine->pause();
  } catch (const TimeClass::ClockBehindStart&) {
    // The clock reads behind the run's start: the countdown stays as it
    // is, and the overlay is up all the same.
  }
}

void GamePlayView::onPauseResumeClicked() {
  if (sound) sound->play();
  removeChild(pauseView.get());
  gameEngine->resume();
}

void GamePlayView::onDeactivateApp() {
  // A visible continue button means the level is already completed, and an attached overlay means
  // the pause is already on; in either case a second pause is not wanted.
  if (continueButton->visible() || pauseView->parent() == this) return;
  SoundLoopInstance::playOnce("soundfx1");
  onPauseClicked();
}

void GamePlayView::onHintClicked() {
  // A click has three outcomes: it is ignored while the hint closes, ends an open hint early, or
  // opens a new one.
  if (hintVisible && hintClosing) return;
  if (hintVisible) {
    cancelHintTimeout();
    endHint();
    return;
  }
  // The picture is built for each showing, since endHint empties the holder when it is done.
  if (hintImage->numChildren() == 0) hintImage->addChild(levelPictureImage());
  hintImage->setAlpha(0);
  // The two fades run one after the other: the engine is gone at 0.4 s and the picture is full at
  // 0.8 s. The timeout counts from the click, so closing begins at 3 s.
  tween::to(gameEngine, {{"alpha", 0}}, {.duration = HINT_FADE_SECONDS});
  tween::to(hintImage, {{"alpha", 1}}, {.duration = HINT_FADE_SECONDS, .delay = HINT_FADE_SECONDS});
  hintVisible = true;
  const uint64_t visit = visit_;
  const std::weak_ptr<DisplayObject> self = weak_from_this();
  hintTimeout = core::setTimeout(
      [self, visit] {
        auto view = std::static_pointer_cast<GamePlayView>(self.lock());
        // The weak pointer covers a view that is gone; the visit number covers one that lives on
        // but was unloaded or loaded again since.
        if (!view || view->visit_ != visit) return;
        // The timer has fired, so its id is forgotten before the hint is closed.
        view->hintTimeout = 0;
        view->endHint();
      },
      HINT_MS);
}

void GamePlayView::endHint() {
  hintClosing = true;
  tween::to(hintImage, {{"alpha", 0}}, {.duration = HINT_FADE_SECONDS, .ease = tween::Ease::Linear});
  const uint64_t visit = visit_;
  const std::weak_ptr<DisplayObject> self = weak_from_this();
  tween::to(gameEngine, {{"alpha", 1}},
               {.duration = HINT_FADE_SECONDS,
                .delay = HINT_FADE_SECONDS,
                .ease = tween::Ease::Linear,
                .onComplete = [self, visit] {
                  auto view = std::static_pointer_cast<GamePlayView>(self.lock());
                  if (!view || view->visit_ != visit) return;
                  view->hintImage->removeChildren(true);
                  view->hintVisible = false;
                  view->hintClosing = false;
                }});
}

// Drives all that depends on the countdown. Bubbles and the super hint have no timers of their
// own, so they advance only when the engine ticks.
void GamePlayView::onTick(double fractionLeft, double secondsLeft, TimeClass& countdown) {
  timeView->setPercent(fractionLeft * 100);
  if (fractionLeft < CLOCK_TICK_SHARE && clock_sound) clock_sound->play();
  releaseDueBubbles(secondsLeft, countdown);
  expireSuperHint(countdown);
}

void GamePlayView::onFinished() {
  // The first report of the visit wins; a failure after a completion, or the reverse, is dropped.
  if (levelOutcome_) return;
  levelOutcome_ = true;
  // Completing level 4 unlocks level 5. This is done at once and not on the continue button, so
  // the progress is kept even if the screen is left another way.
  if (const auto level = ImagePrepairUtil::getPreparedObject()) SaveLoadData::getInstance().unlockLevel(level->level + 1);
  if (sound) sound->stop();
  sound.reset();
  SoundLoopInstance::playOnce("soundcompletefx");
  continueButton->setVisible(true);

  AssetsManager& assets = AssetsManager::getInstance();
  std::vector<gpu::TexturePtr> flipBook;
  for (int k = 1; k <= 7; ++k) flipBook.push_back(assets.getTexture("ele" + std::to_string(k)));
  auto effect = std::make_shared<EndGameEffect>(std::move(flipBook));
  effect->setScale(FLIP_BOOK_SCALE);
  addChild(effect);

  if (clock_sound) clock_sound->stop();
  const double H = AssetsManager::stage().height;
  // The panel is parked half a stage height below the bottom edge, so that openPanel has it slide
  // in from out of sight.
  panelBottom->setY(1.5 * H);
  // One menu button's height past the bottom edge is the common target for the HUD parts.
  const double below = H + menuButton->height();
  const std::vector<gpu::DisplayObjectPtr> hud{menuButton, hintButton, pauseButton, timeTextfield, timePlate, timeView};
  for (const auto& part : hud) tween::to(part, {{"y", below}}, {.duration = HUD_SLIDE_SECONDS});
  // The panel waits 1.5 s, well after the HUD's 0.6 s slide has ended.
  openPanel(PANEL_OPEN_DELAY_SECONDS);
  addChild(panelBottom);
}

void GamePlayView::onFailed() {
  if (levelOutcome_) return;
  levelOutcome_ = true;
  // A failure is reported straight away, whereas a completion waits for the continue button.
  complete(false);
}

void GamePlayView::onContinueClicked() { complete(true); }

void GamePlayView::complete(bool won) {
  if (outcomeReported_) return;
  // Set before the dispatch, so a listener that leads back here cannot raise a second outcome.
  outcomeReported_ = true;
  onCompleted.dispatch(std::static_pointer_cast<BasicView>(shared_from_this()), won);
}

void GamePlayView::openPanel(double delaySeconds) {
  const double H = AssetsManager::stage().height;
  // Four fifths of the panel's height rise above the bottom edge: on a stage 1000 high, a panel of
  // 500 stops at y 600.
  tween::to(panelBottom, {{"y", H - panelImage->height() * 8 / 10}},
               {.duration = PANEL_SLIDE_SECONDS, .delay = delaySeconds});
  panelOpenButton->setVisible(false);
  panelCloseButton->setVisible(true);
}

void GamePlayView::closePanel() {
  const double H = AssetsManager::stage().height;
  // Closed, the panel still shows a strip half a button high, which leaves something to tap: a
  // button of 80 on a stage of 1000 gives y 960.
  tween::to(panelBottom, {{"y", H - panelCloseButton->height() / 2}}, {.duration = PANEL_SLIDE_SECONDS});
  panelOpenButton->setVisible(true);
  panelCloseButton->setVisible(false);
}

}  // namespace game
