#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Scheduler.h"
#include "core/Signal.h"
#include "display/Button.h"
#include "display/Image.h"
#include "display/Quad.h"
#include "display/Sprite.h"
#include "display/TextField.h"
#include "game/BubbleRecord.h"
#include "game/LevelRecord.h"
#include "game/utils/SoundLoopInstance.h"
#include "game/views/BasicView.h"
#include "game/views/engine/BubbleEffect.h"
#include "game/views/engine/GameEngine.h"
#include "game/views/engine/GrassTimer.h"
#include "game/views/engine/TimeTextHolder.h"
#include "game/views/pause/PauseView.h"

namespace game {

class BasicBonus;

// The screen a level is played on: the engine of this visit with the HUD
// around it (menu, pause and hint buttons, the time text on its plate and
// the grass bar), the in-game menu, the pause overlay, the hint, the
// level's bubbles and the super hint, and after completion the flip-book,
// the continue button and the fact panel. Every visit loads it anew and
// unloads it after. It reports one outcome a visit through onCompleted;
// its main-menu button raises the device back signal instead.
//
// Controls carry their field names as display names, so that they can be
// found in the tree.
class GamePlayView : public BasicView, public TimeTextHolder {
 public:
  // The packaged descriptors of the two bitmap fonts the start-up registers.
  static inline const std::string AllgemeineXml = "fonts/AllgemeineXml.xml";
  static inline const std::string myriadpro = "fonts/myriadpro.xml";

  // Timings of the hint, the completion and the fact panel.
  static constexpr double HINT_FADE_SECONDS = 0.4;
  static constexpr double HINT_MS = 3000;
  static constexpr double HUD_SLIDE_SECONDS = 0.6;
  static constexpr double PANEL_OPEN_DELAY_SECONDS = 1.5;
  static constexpr double PANEL_SLIDE_SECONDS = 0.5;
  static constexpr double SUPER_HINT_ALPHA = 0.3;
  static constexpr double SUPER_HINT_FADE_SECONDS = 0.7;
  // Below this share of the time left the clock ticks.
  static constexpr double CLOCK_TICK_SHARE = 0.15;
  static constexpr double FLIP_BOOK_SCALE = 1.63;
  // The plate under the time text: dark enough for white glyphs to read on any grass.
  static constexpr uint32_t TIME_PLATE_RGB = 0x3B2A14;
  static constexpr double TIME_PLATE_ALPHA = 0.8;
  // The inset under the fact deepens the panel's moss so that the white text reads.
  static constexpr uint32_t FACT_PLATE_RGB = 0x3B2A14;
  static constexpr double FACT_PLATE_ALPHA = 0.35;

  GamePlayView() = default;
  ~GamePlayView() override;

  void load() override;
  void unload() override;
  void onActivate() override;
  void onPreDeactivate() override;
  void onDeactivate() override;

  std::shared_ptr<GameEngine> gameEngine;
  gpu::ButtonPtr menuButton, pauseButton, hintButton, continueButton;
  std::shared_ptr<GrassTimer> timeView;
  // The plate the time text sits on.
  std::shared_ptr<gpu::Quad> timePlate;

  gpu::SpritePtr menu_mc = std::make_shared<gpu::Sprite>();
  std::shared_ptr<gpu::Quad> whiteBackground_mc;
  gpu::ImagePtr menuPanel;
  gpu::ButtonPtr resumeButton, restartButton, mainMenuButton;
  std::shared_ptr<PauseView> pauseView;

  std::unique_ptr<SoundLoopInstance> sound;
  std::unique_ptr<SoundLoopInstance> clock_sound;

  gpu::SpritePtr hintImage;
  bool hintVisible = false;
  bool hintClosing = false;
  core::TimerId hintTimeout = 0;

  gpu::SpritePtr panelBottom;
  gpu::ImagePtr panelImage;
  gpu::ButtonPtr panelOpenButton, panelCloseButton;
  gpu::TextFieldPtr panelTextfield;
  // The darker inset the fact is written on.
  std::shared_ptr<gpu::Quad> factPlate;

  // The level's bubble records (the record's own list) and every bubble
  // released since the last reset.
  std::vector<BubbleRecord>* bubblesToShow = nullptr;
  std::vector<std::shared_ptr<BubbleEffect>> bubblesVisible;
  // The super hint's end on the countdown's play time, ms; 0: none.
  double superHintTimeUntilElapsed = 0;
  gpu::ImagePtr superHintBitmap;

  // (the view, won): once a visit.
  core::Signal<const BasicViewPtr&, bool> onCompleted;

  // The in-game operations, as the controls and the engine reach them.
  void onMenuClicked();
  void onResumeClicked();
  void onRestartClicked();
  void onMainMenuClicked();
  void onPauseClicked();
  void onPauseResumeClicked();
  void onHintClicked();
  void onContinueClicked();
  void onDeactivateApp();
  void onTick(double fractionLeft, double secondsLeft, TimeClass& countdown);
  void onFinished();
  void onFailed();
  void openPanel(double delaySeconds);
  void closePanel();

  // The bubble schedule and the super hint.
  void resetBubbles();
  void releaseDueBubbles(double secondsLeft, TimeClass& countdown);
  void onBubbleClicked(const std::shared_ptr<BasicBonus>& bonus);
  void expireSuperHint(TimeClass& countdown);
  void clearSuperHint();
  void clearBubbles();
  void restartBubbles();

 private:
  void build();
  void buildHud();
  void buildMenu();
  void buildFactPanel();
  void connectControls();
  void onPicture(const media::BitmapPtr& picture, double scale);
  void endHint();
  void startPlaying();
  // The whole level picture where the solved pieces lie, for the hint and the super hint.
  gpu::ImagePtr levelPictureImage() const;
  // Reports the outcome unless one was reported this visit.
  void complete(bool won);
  void destroyBubbles();
  void cancelHintTimeout();

  // The engine reported completion or failure this visit; onCompleted was raised.
  bool levelOutcome_ = false;
  bool outcomeReported_ = false;
  bool superHintFading_ = false;
  // Keeps the record whose list bubblesToShow is.
  std::shared_ptr<LevelRecord> bubblesLevel_;
  // Changes at every load and unload, so that late completions of a visit do nothing.
  uint64_t visit_ = 0;
};

}  // namespace game
