#include "game/assets/AssetsManager.h"

#include <algorithm>

namespace game {

void AssetsManager::setStageDimations(double width, double height) { stage_ = {0, 0, width, height}; }

double AssetsManager::fitInRatioForStage() {
  return std::min(stage_.width / DESIGN_WIDTH, stage_.height / DESIGN_HEIGHT);
}

}  // namespace game
