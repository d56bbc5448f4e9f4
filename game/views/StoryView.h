#pragma once

#include <memory>
#include <vector>

#include "core/Signal.h"
#include "game/utils/SoundLoopInstance.h"
#include "game/views/BasicView.h"
#include "media/WorkerQueue.h"
#include "vector/MovieClip.h"

namespace game {

// The introductory story of a new game: panels shown one at a time on the
// classic stage, cross-faded by the next button, over their own music.
class StoryView : public BasicView {
 public:
  // Nothing to load: the clip is made at each activation.
  StoryView() { loaded = true; }

  static constexpr int storySteps = 11;

  // The screen's clip while it is shown.
  vec::MovieClipPtr graphicsReference;
  // The panels in order while the screen is shown.
  std::vector<vec::DisplayObjectPtr> stories;
  // The panel on show, from 0.
  int currentStoryIndex = 0;
  std::unique_ptr<SoundLoopInstance> sound;
  core::Signal<const BasicViewPtr&> onFinish;

  void onPreActivate() override;
  void onActivate() override;
  void onPreDeactivate() override;

  // Reads the story's art on a worker, so that the activation only copies
  // it: read there, it would hold up the story's first frame.
  void readArtAhead();

 private:
  void onNextClicked();
  void onSkipClicked();
  void finish();

  media::WorkerQueue artReader_;
};

}  // namespace game
