#pragma once

#include <memory>

#include "core/Signal.h"
#include "game/views/BasicView.h"
#include "media/SoundChannel.h"
#include "vector/MovieClip.h"

namespace game {

// The picture of the current level's boss over a full-screen background,
// shown on the classic stage before each boss level.
class BossView : public BasicView {
 public:
  BossView() = default;

  // The screen's clip while it is shown.
  vec::MovieClipPtr graphicsReference;
  // The boss sound's channel, kept to stop it on leaving.
  std::shared_ptr<media::SoundChannel> sound;
  core::Signal<const BasicViewPtr&> onCompleted;

  void load() override;
  void unload() override;
  void onActivate() override;
  void onPreDeactivate() override;

 private:
  void onContinueClicked();
};

}  // namespace game
