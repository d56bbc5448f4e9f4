#pragma once

#include <map>
#include <string>
#include <vector>

#include "RegisteredTextures.h"
#include "display/Image.h"
#include "display/Stage.h"
#include "game/assets/AssetsManager.h"
#include "game/host/GameHost.h"

// The play-view pictures the gameplay effects ask for, as plain boxes of
// distinct widths, so that a test can tell which one an image shows.
inline std::vector<RegisteredTextures::Box> effectBoxes() {
  std::vector<RegisteredTextures::Box> boxes{{"bubble", 100, 100},    {"ray", 300, 20},
                                             {"sheepAmazingEffect", 200, 160}, {"bonusPiece", 60, 60},
                                             {"bonusMagnet", 61, 40}, {"bonusTime", 62, 80},
                                             {"bonusBulb", 63, 63}};
  for (int k = 1; k <= 4; ++k) boxes.push_back({numbered("star", k), 10.0 + k, 11});
  for (int k = 1; k <= 5; ++k) boxes.push_back({numbered("effectText", k), 120.0 + k, 30});
  for (int k = 1; k <= 3; ++k) boxes.push_back({numbered("t", k), 300.0 + k, 285});
  for (int k = 1; k <= 7; ++k) boxes.push_back({numbered("ele", k), 620.0 + k, 470});
  return boxes;
}

// The box name an image shows, found by its texture's width.
inline std::string shownBox(const gpu::Image& image) {
  for (const auto& box : effectBoxes())
    if (box.width == image.texture()->width()) return box.name;
  return "?";
}

// A 1024 x 768 stage at fitInRatio 0.5 with the effect pictures registered.
class EffectTest : public ::testing::Test {
 protected:
  void frames(int n) {
    for (int i = 0; i < n; ++i) stage->advanceFrame();
  }

  game::GameStatics statics{{.stage = core::Point{1024, 768}, .fitInRatio = 0.5}};
  RegisteredTextures textures{effectBoxes()};
  std::shared_ptr<gpu::Stage> stage = std::make_shared<gpu::Stage>(1024, 768);
};
