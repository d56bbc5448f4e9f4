#pragma once

#include "core/Signal.h"
#include "game/views/BasicView.h"
#include "vector/MovieClip.h"

namespace game {

// After a level: the win layout (next level, menu) or the lose layout (try
// again, menu) on the classic stage.
class WinRetryView : public BasicView {
 public:
  WinRetryView() = default;

  // Which layout the next load builds; set before every showing.
  bool victory = false;
  // The screen's clip while it is shown.
  vec::MovieClipPtr graphicsReference;
  core::Signal<> onNextLevel;
  core::Signal<> onRetry;
  core::Signal<> onMenu;

  void load() override;
  void unload() override;
  void onActivate() override;
  void onPreDeactivate() override;
};

}  // namespace game
