#pragma once

#include "core/Signal.h"
#include "game/views/BasicView.h"
#include "vector/MovieClip.h"

namespace game {

// After the last level is won: the end picture over a full-screen
// background on the classic stage, with a continue button.
class EndGameView : public BasicView {
 public:
  EndGameView() = default;

  // The screen's clip while it is shown.
  vec::MovieClipPtr graphicsReference;
  core::Signal<const BasicViewPtr&> onCompleted;

  void load() override;
  void unload() override;
  void onPreDeactivate() override;

 private:
  void onContinueClicked();
};

}  // namespace game
