#pragma once

#include <any>
#include <functional>
#include <string>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Scheduler.h"
#include "display/Image.h"
#include "display/Sprite.h"
#include "game/LevelRecord.h"
#include "game/ScreenSwitch.h"
#include "media/PngFileSource.h"

namespace game {

class BossView;
class EndGameView;
class GamePlayView;
class MainMenuView;
class MapsView;
class SelectGameView;
class StoryView;
class WinRetryView;

// The main class: the root of the GPU tree, made when the entry starts the
// tree. Its constructor starts the staged start-up, one loading step per
// frame: the fonts, the background and the two atlas sets, the screens and
// the main menu, each advancing the splash bar; at its end the splash fades
// out over the active main menu. From then on it alone decides the next
// screen, answering the screens' signals and the back key through showView.
// It also shakes the whole tree for the boss breaks.
class MossbankGame : public gpu::Sprite {
 public:
  static constexpr uint32_t MAX_LEVEL = 50;
  // The one instance, while it exists.
  static inline MossbankGame* lastInstance = nullptr;

  // Shakes the GPU tree through the instance, if there is one.
  static void shake();

  MossbankGame();
  ~MossbankGame() override;

  // The level table; the record of level n is at index n - 1.
  const std::vector<std::shared_ptr<LevelRecord>> levels;
  // The next loading step to run.
  uint32_t loadStep = 0;
  // What the completion of a waiting step delivered, for the step after it.
  std::any paramFromLastStep;
  // The background picture, the bottom child for the whole run.
  std::shared_ptr<gpu::Image> background;
  // The shake amplitude in stage units; 0 while none runs.
  double cameraShake = 0;

  // The screens, made once at start-up and kept for the whole run; each is
  // named as its member, so that the display tree tells which is which.
  std::shared_ptr<MainMenuView> mainMenu;
  std::shared_ptr<SelectGameView> selectGameView;
  std::shared_ptr<GamePlayView> gamePlayView;
  std::shared_ptr<StoryView> storyView;
  std::shared_ptr<MapsView> mapView;
  std::shared_ptr<WinRetryView> winRetry;
  std::shared_ptr<EndGameView> endGameView;
  std::shared_ptr<BossView> bossView;
  // The current screen and the switch between screens (its currentView and newView).
  ScreenSwitch screens{*this};

  // Asks for the screen; the switch may drop the request.
  void showView(const BasicViewPtr& view) { screens.showView(view); }

  // Runs one loading step; on the per-frame event while the start-up steps.
  void handleLoading();
  // The completion of a waiting step: keeps its value and steps on next frame.
  void nextStepContinue(std::any value = {});
  // Starts a shake of 50 design units, or restarts a running one.
  void shakeIt();

  // A start-up step that waits longer than this for its completion never
  // gets it: the run ends rather than keep the splash up for ever.
  static constexpr double STEP_WAIT_LIMIT_MILLIS = 60'000;

 private:
  void runLoadingStep();
  void waitForCompletion();
  // Registers the bitmap fonts, their pages decoded on workers, then steps on.
  void loadFonts();
  // The completion of an atlas set's step.
  std::function<void(const std::string& error)> setDone();
  void createScreens();
  void createMenus();
  void finishLoading();
  void shakeAnimation();

  void onBack();
  void areYouSureExiting(bool yes);
  void handleLooseProgress(bool yes);
  void onNewGame();
  void onLoadGame();
  void onStoryFinish();
  void onSelectLevel(uint32_t level);
  void onSelectGameBackClicked();
  void onMapComplete();
  void showGamePlayView();
  void onLevelCompleted(bool victory);
  void onNextLevelClicked();
  void onWinRetryMenuClicked();
  void stopMenuMusic();
  void showMap(const LevelRecord& record);

  core::TimerId stepWatchdog_ = 0;
  // The fonts' pages; a decode still running ends with the game.
  std::vector<std::unique_ptr<media::PngFileSource>> fontPages_;
};

}  // namespace game
