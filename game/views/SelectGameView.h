#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/Signal.h"
#include "display/Button.h"
#include "display/Image.h"
#include "display/SwipeGesture.h"
#include "game/utils/SaveLoadData.h"
#include "game/views/BasicView.h"

namespace game {

// The level selection: one box per level, 15 to a page, the stored unlocked
// levels as buttons and the rest locked; arrows and horizontal swipes turn
// the pages, wrapping both ways. It counts as loaded from the start, because
// its textures belong to the main menu's set: the main menu drives its load
// and unload, never the screen switch. Load needs that set registered and
// fitInRatio set.
class SelectGameView : public BasicView {
 public:
  static constexpr int BOXES_PER_PAGE = 15;
  static constexpr int COLUMNS = 5;
  static constexpr int ROWS = 3;
  static constexpr double PITCH = 320;
  static constexpr double SWITCH_MILLIS = 420;

  explicit SelectGameView(SaveLoadData& saveData = SaveLoadData::getInstance());

  void load() override;
  void unload() override;

  // Index = level - 1. All levels are built at load; only the current page is shown.
  std::vector<gpu::DisplayObjectPtr> items;
  int32_t page = 0;
  gpu::ButtonPtr nextPageButton;
  gpu::ButtonPtr backPageButton;
  // Horizontal swipes that begin on the screen's content, fed by the GPU
  // tree's gestures once it runs; null while unloaded.
  std::shared_ptr<gpu::SwipeGesture> swipeGesture;

  // The chosen level's number, 1-based.
  core::Signal<uint32_t> onSelect;
  core::Signal<> onBack;

 private:
  gpu::DisplayObjectPtr makeLevelButton(uint32_t level);
  gpu::DisplayObjectPtr makeLockedBox(uint32_t level);
  void onLevelClicked(const gpu::Button& button);
  void onBackClicked();
  void onNextPage();
  void onBackPage();
  void onSwipe(double offsetX);
  void loadPage();
  void onHideComplete();
  void setArrowsEnabled(bool enabled);

  SaveLoadData& saveData_;
  gpu::ImagePtr background;
  gpu::ButtonPtr backButton;
  // Counts loads and unloads, so that a switch set before one of them does nothing.
  uint32_t generation_ = 0;
};

}  // namespace game
