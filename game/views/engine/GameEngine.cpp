/*
 * Runs a puzzle level on top of PuzzleArea by adding the countdown, the boss timers and the
 * scattering of pieces. startGame reads the prepared level record and starts the clock, whose
 * ticks pass through handleTick to onTimer and the parent's text field until time runs out and
 * onFailed is raised. On boss levels an interval calls handleBreakPieces, which stores its choice
 * in choose, and a timeout then has doBreak break pieces from that same list. That list holds raw
 * pointers, so clearAll empties it together with the pieces.
 */
#include "game/views/engine/GameEngine.h"

#include <cmath>

#include "core/Application.h"
#include "core/Loop.h"
#include "game/MossbankGame.h"
#include "game/assets/AssetsManager.h"
#include "game/utils/ImagePrepairUtil.h"
#include "game/utils/SoundLoopInstance.h"
#include "game/utils/UtilFunctions.h"
#include "game/views/engine/TimeTextHolder.h"

namespace game {

namespace {

double fit() { return AssetsManager::fitInRatio; }

}  // namespace

// The countdown becomes a child so that it receives frame events. The registry is held by
// reference and has to outlive the engine.
GameEngine::GameEngine(AssetsManager& registry)
    : timer_reference(std::make_shared<TimeClass>()), registry_(registry) {
  targetEffectTextures = {registry.getTexture("t1"), registry.getTexture("t2"), registry.getTexture("t3")};
  addChild(timer_reference);
}

GameEngine::~GameEngine() { clearBossTimers(); }

std::shared_ptr<LevelRecord> GameEngine::level() { return ImagePrepairUtil::getPreparedObject(); }

bool GameEngine::isBossLevel() const {
  const auto record = level();
  return record && record->boss != 0;
}

std::vector<PuzzleConfigPtr> GameEngine::makeMapping() {
  const auto record = level();
  if (!record) return {};
  // Holding shift while the mapping is made gives the solved layout.
  return CuttingGrid::makeMapping(record->sizeIndex, AssetsManager::stage(), fit(), shiftHeld());
}

core::Point GameEngine::gerRandomPoint(const PuzzleConfig& config) {
  return CuttingGrid::gerRandomPoint(config, AssetsManager::stage(), fit());
}

double GameEngine::randomFromInterval(double a, double b) const { return UtilFunctions::randomFromInterval(a, b); }

void GameEngine::setTimer(double minutes, double seconds) {
  // This value means no time limit: the engine stops hearing the countdown and does not start it.
  if (minutes == 99) {
    timer_reference->removeEventListener(TimeClass::TIME_TICKING, this);
    timer_reference->removeEventListener(TimeClass::TIME_FINISHED, this);
    return;
  }
  timer_reference->addEventListener(TimeClass::TIME_TICKING, this, [this](core::Event&) { handleTick(); });
  timer_reference->addEventListener(TimeClass::TIME_FINISHED, this, [this](core::Event&) { handleEndTicking(); });
  timer_reference->setCountdownFrom(minutes, seconds);
}

void GameEngine::startGame() {
  levelEnded_ = false;
  const auto record = level();
  const double seconds = record ? record->seconds : 0;
  // 150 seconds become 2 minutes and 30 seconds. A level of 5940 to 5999 seconds comes out as 99
  // minutes and so runs without a limit.
  setTimer(std::floor(seconds / 60), std::fmod(seconds, 60));
  // A restart starts a new cycle too; a break already marked still comes.
  if (isBossLevel()) startBossCycle();
}

void GameEngine::writeTimeText() {
  // The text field is optional: under a parent that is no TimeTextHolder, or one without the
  // field, nothing is written.
  auto* holder = dynamic_cast<TimeTextHolder*>(parent());
  if (holder && holder->timeTextfield) holder->timeTextfield->setText(timer_reference->getFormatedTime());
}

void GameEngine::handleTick() {
  const double left = timer_reference->getTimeLeft();
  onTimer.dispatch(this, timer_reference->getPercentTime(), left, timer_reference.get());
  writeTimeText();
  if (left <= 0) {
    // The level is closed before the signal goes out, so listeners of onFailed find the boss
    // timers already stopped.
    onLevelEnd();
    onFailed.dispatch();
  }
}

void GameEngine::handleEndTicking() {
  onLevelEnd();
  onFailed.dispatch();
}

void GameEngine::onLevelEnd() {
  clearBossTimers();
  PuzzleArea::onLevelEnd();
}

void GameEngine::pause() {
  // This cancels a break that is already marked as well as the interval; resume then begins a full
  // new interval.
  clearBossTimers();
  timer_reference->pause();
}

void GameEngine::resume() {
  timer_reference->resume();
  // A level that has ended keeps no boss cycle: a resume must not break a solved picture.
  if (isBossLevel() && !levelEnded_) startBossCycle();
}

void GameEngine::startBossCycle() {
  const auto record = level();
  if (!record) return;
  // The old interval goes first, or a restart would leave two cycles running.
  core::clearInterval(bossInterval);
  // The callback holds a plain this, so the weak token tells it whether the engine still exists.
  std::weak_ptr<bool> alive = aliveToken();
  bossInterval = core::setInterval(
      [this, alive] {
        if (!alive.expired()) handleBreakPieces();
      },
      record->breakInterval * 1000.0);
}

void GameEngine::clearBossTimers() {
  // The engine may be destroyed after the loop has gone, and then there is nothing to cancel the
  // timers on.
  if (!core::Loop::exists()) return;
  core::clearTimeout(bossTimeout);
  core::clearInterval(bossInterval);
  bossTimeout = 0;
  bossInterval = 0;
}

void GameEngine::restart() {
  startGame();
  const bool solved = shiftHeld();
  for (const auto& piece : dragItems) {
    if (solved) {
      piece->setX(piece->pieceProperties->toBeRightX);
      piece->setY(piece->pieceProperties->toBeRightY);
      piece->setCurrentRotation(0);
    } else {
      const core::Point at = gerRandomPoint(*piece->pieceProperties);
      // The scatter point is for the body's corner, while a piece's origin lies a margin further
      // left and up, so the margin is subtracted.
      piece->setX(at.x - piece->marginOnStage());
      piece->setY(at.y - piece->marginOnStage());
      piece->setCurrentRotation(CuttingGrid::randomQuarterTurns());
    }
    piece->breakPiece();
    // A piece may sit in a group container from earlier snapping; adding it here brings it back to
    // the main holder.
    mainHolder->addChild(piece);
    fixShadows2(*piece);
  }
  fixDropShadows();
}

void GameEngine::handleBreakPieces() {
  const auto record = level();
  if (!record) return;
  bossTimeout = afterMs(BREAK_DELAY_MS, [this] { doBreak(); });
  choose = generateChooseFrom();
  const double f = fit();
  // With three pieces to break and two candidates, two are marked; with no candidates, none are.
  const std::size_t marked = std::min<std::size_t>(record->breakingPieces, choose.size());
  for (std::size_t i = 0; i < marked; ++i) {
    PuzzleDraggingItem* piece = choose[i];
    // Markers are optional, but the sound plays for each marked piece either way.
    if (effects) {
      if (gpu::DisplayObjectPtr marker = effects->makeTargetMarker(targetEffectTextures)) {
        marker->setX(piece->x() + piece->pieceProperties->instanceWidth * f);
        marker->setY(piece->y() + piece->pieceProperties->instanceHeight * f);
        addChild(marker);
      }
    }
    SoundLoopInstance::playOnce(BREAK_SOUND);
  }
}

void GameEngine::doBreak() {
  const auto record = level();
  breakPieces(record ? static_cast<int>(record->breakingPieces) : 1, choose);
}

void GameEngine::breakPieces(int count, std::optional<std::vector<PuzzleDraggingItem*>> list) {
  if (core::VibrationService* vibration = core::Application::instance().vibration();
      vibration && vibration->isSupported())
    vibration->vibrate(VIBRATION_MS);
  MossbankGame::shake();
  // An empty list is not the same as no list: the first breaks nothing, the second makes a fresh
  // choice.
  const std::vector<PuzzleDraggingItem*> victims = list ? *list : generateChooseFrom();
  int taken = 0;
  for (PuzzleDraggingItem* victim : victims) {
    if (taken >= count) break;
    // Entries that no longer belong to the level are skipped without being counted, so later ones
    // take their place. With a count of 2 and the first entry gone, the second and third are
    // broken.
    if (!isLevelPiece(victim)) continue;
    ++taken;
    const core::Point scatter = gerRandomPoint(*victim->pieceProperties);
    const core::Point target{scatter.x - victim->marginOnStage(), scatter.y - victim->marginOnStage()};
    // Saved before breakPiece so that the loop at the end works from the links as they were.
    const std::vector<PuzzleDraggingItem*> neighbours{victim->snapLeft, victim->snapRight, victim->snapTop,
                                                      victim->snapBottom};
    victim->breakPiece();
    fixShadows2(*victim, true);
    mainHolder->addChild(victim->shared_from_this());
    victim->preventNextRotateEvent = true;
    victim->setAnimatedRotation(victim->animatedRotation() + CuttingGrid::randomQuarterTurns());
    // The piece is disabled for as long as it flies. The tween below takes seconds, so 1400 ms is
    // passed to it as 1.4.
    victim->temporaryDisable(BREAK_FLIGHT_MS);
    tweenPieceTo(*victim, target, BREAK_FLIGHT_MS / 1000, 0, {}, [this] { fixDropShadows(); }, {}, true);
    for (PuzzleDraggingItem* neighbour : neighbours) {
      if (!neighbour) continue;
      // A neighbour left without links returns to the main holder, while one still snapped to
      // others stays in its group.
      if (!neighbour->isSnapped()) mainHolder->addChild(neighbour->shared_from_this());
      fixShadows2(*neighbour, true);
    }
  }
}

void GameEngine::clearAll() {
  std::vector<std::string> names;
  for (std::size_t i = 0; i < dragItems.size(); ++i) {
    // Names follow the position in dragItems: the first piece gives item0, item0shadow and
    // item0glow.
    const std::string name = "item" + std::to_string(i);
    names.push_back(name);
    names.push_back(name + "shadow");
    names.push_back(name + "glow");
    PuzzleDraggingItem& piece = *dragItems[i];
    piece.destroy();
    piece.removeFromParent(true);
  }
  clearEmptyContainers();
  // The atlases go only after the pieces that draw from them have been destroyed and removed.
  registry_.deleteAtlasesByTextureNames(names);
  dragItems.clear();
  // Late tweens and timeouts of these pieces now do nothing, and nothing points at them.
  ++generation_;
  dragTarget = nullptr;
  lastTouchedSprite = nullptr;
  dragging = false;
  choose.clear();
}

void GameEngine::destroy() {
  // The countdown is silenced before the field is torn down, so no tick reaches a half-destroyed
  // engine.
  timer_reference->removeEventListener(TimeClass::TIME_TICKING, this);
  timer_reference->removeEventListener(TimeClass::TIME_FINISHED, this);
  PuzzleArea::destroy();
}

}  // namespace game
