#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/Scheduler.h"
#include "core/Signal.h"
#include "game/views/engine/CuttingGrid.h"
#include "game/views/engine/PuzzleArea.h"
#include "game/views/engine/TimeClass.h"

namespace game {

class AssetsManager;
struct LevelRecord;

// The puzzle engine as the gameplay screen sees it: one per visit, made,
// loaded, started, paused, resumed, restarted, ended, cleared and destroyed
// by the screen. It reports one outcome per level (onFinished or onFailed)
// and its countdown every frame (onTimer). On the six boss levels it marks
// linked pieces at a fixed interval and breaks them loose 1.2 s later.
//
// The screen adds it at the stage origin and keeps it on stage: its
// countdown only advances by the per-frame event. Its parent may have a
// text field named "timeTextfield", which the engine writes every tick.
class GameEngine : public PuzzleArea {
 public:
  static constexpr double PICTURE_WIDTH = CuttingGrid::PICTURE_WIDTH;
  static constexpr double PICTURE_HEIGHT = CuttingGrid::PICTURE_HEIGHT;
  // Marking to break, and the flight and disable of a broken piece, in milliseconds.
  static constexpr double BREAK_DELAY_MS = 1200;
  static constexpr double BREAK_FLIGHT_MS = 1400;
  static constexpr int VIBRATION_MS = 400;
  static inline const std::string BREAK_SOUND = "soundfxlaserexplosion";

  // The field's set-up; the break-marker frames "t1", "t2", "t3" from the registry.
  explicit GameEngine(AssetsManager& registry);
  ~GameEngine() override;

  std::shared_ptr<TimeClass> timer_reference;
  // (engine, fraction left, seconds left, countdown), every tick while heard.
  core::Signal<GameEngine*, double, double, TimeClass*> onTimer;

  // Boss state.
  std::vector<PuzzleDraggingItem*> choose;
  core::TimerId bossInterval = 0;
  core::TimerId bossTimeout = 0;

  std::vector<PuzzleConfigPtr> makeMapping() override;
  core::Point gerRandomPoint(const PuzzleConfig& config) override;
  double randomFromInterval(double a, double b) const;
  // Listens to the countdown and starts it afresh; 99 minutes stops listening instead.
  void setTimer(double minutes, double seconds) override;

  void startGame();
  void pause();
  void resume();
  void restart();
  void onLevelEnd() override;
  // Releases every piece, its group containers and its atlases.
  void clearAll();
  void destroy() override;

  void handleTick();
  void handleEndTicking();
  // Boss cycle: marking, and the break that follows it.
  void handleBreakPieces();
  void doBreak();
  // Breaks `count` victims loose: the list, or generateChooseFrom() when none is given.
  void breakPieces(int count = 1, std::optional<std::vector<PuzzleDraggingItem*>> list = std::nullopt);

 private:
  static std::shared_ptr<LevelRecord> level();
  bool isBossLevel() const;
  void startBossCycle();
  void clearBossTimers();
  void writeTimeText();

  AssetsManager& registry_;
};

}  // namespace game
