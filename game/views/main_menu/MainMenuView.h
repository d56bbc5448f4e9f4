#pragma once

#include <cstdint>
#include <memory>

#include "core/Signal.h"
#include "display/Button.h"
#include "display/Image.h"
#include "game/utils/SoundLoopInstance.h"
#include "game/views/BasicView.h"
#include "game/views/SelectGameView.h"
#include "game/views/main_menu/BurnedSheep.h"
#include "game/views/main_menu/CloudsSky.h"
#include "game/views/main_menu/MenuSheep.h"
#include "game/views/maps/Butterfly2.h"

namespace game {

// The main menu: a meadow under a scrolling sky with the title, the
// signpost carrying the start and load buttons, a smoking sheep and a few
// idle ones, a butterfly and a sheep flying past; a rate button where the
// device has a rating prompt. Its load registers the main-menu atlas set,
// which the level selection shares, and reports after load has returned;
// its unload releases the selection's content, its own and the set. It
// reports its buttons only while it is the active screen.
class MainMenuView : public BasicView {
 public:
  // Frames of one flight of the sheep crossing the sky, and between two.
  static constexpr int FLIGHT_FRAMES = 1500;
  static constexpr int FLIGHT_PAUSE_FRAMES = 420;

  explicit MainMenuView(std::shared_ptr<SelectGameView> selectGameView);

  void load() override;
  void unload() override;
  void onPreActivate() override;
  void onActivate() override;
  void onPreDeactivate() override;
  void onDeactivate() override;

  core::Signal<> onNewGame;
  core::Signal<> onLoadGame;
  // The menu music while it plays; the owner stops and empties it when it
  // leaves the menu and the level selection for another screen.
  std::shared_ptr<SoundLoopInstance> sound;

  std::shared_ptr<SelectGameView> selectGameView;
  // Named as their textures: "btn_start_game", "btn_load_game", "rateUs_mc".
  gpu::ButtonPtr startButton;
  gpu::ButtonPtr loadButton;
  // Null where the device has no rating prompt.
  gpu::ButtonPtr rateButton;
  std::shared_ptr<CloudsSky> sky;
  std::shared_ptr<BurnedSheep> burnedSheep;
  std::shared_ptr<Butterfly2> butterfly;
  std::vector<std::shared_ptr<MenuSheep>> flock;
  gpu::ImagePtr flyingSheep;
  // From onActivate until onPreDeactivate.
  bool active = false;

 private:
  void onTexturesLoaded(uint32_t generation);
  void build();
  gpu::ButtonPtr makeButton(const char* texture, double centreX, double centreY, double scale);
  void stepFlight();
  void onStartClicked();
  void onLoadClicked();
  void onRateClicked();

  // Counts loads and unloads, so that a set arriving for an earlier load is dropped.
  uint32_t generation_ = 0;
  bool loading_ = false;
  int flightFrame_ = 0;
  double flightTop_ = 0;
};

}  // namespace game
