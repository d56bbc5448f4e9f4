#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "display/Image.h"
#include "display/Sprite.h"
#include "game/LevelRecord.h"

namespace game {

// The main class: the root of the GPU tree, made when the entry starts the
// tree. Its constructor starts the staged start-up, one loading step per
// frame: the fonts, the background and the two atlas sets, each advancing
// the splash bar; at its end the splash fades out. It also shakes the whole
// tree for the boss breaks.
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

  // Runs one loading step; on the per-frame event while the start-up steps.
  void handleLoading();
  // The completion of a waiting step: keeps its value and steps on next frame.
  void nextStepContinue(std::any value = {});
  // Starts a shake of 50 design units, or restarts a running one.
  void shakeIt();

 private:
  void finishLoading();
  void shakeAnimation();
  void onBack();
};

}  // namespace game
