#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/Sprite.h"
#include "game/views/FrameRecord.h"

namespace game {

// The main-menu sheep with smoke rising from it: ten parts from the
// main-menu atlas set, seven of them moved by keyframe tracks, one record
// every third display frame, looping for as long as it is on the stage.
// Needs AssetsManager::mainMenuRatio set and the main-menu set loaded; a
// missing texture throws the registry's error out of the constructor.
class BurnedSheep : public gpu::Sprite {
 public:
  BurnedSheep();

 private:
  static gpu::SpritePtr getPart(const std::string& name, std::optional<double> x = {}, std::optional<double> y = {});
  void handleEnterFrame();
  void placeObj(gpu::DisplayObject& part, const FrameRecord& record);

  std::vector<FrameRecord> eye1Array;
  std::vector<FrameRecord> eye2Array;
  std::vector<FrameRecord> hand1Array;
  std::vector<FrameRecord> hand2Array;
  std::vector<FrameRecord> mouthArray;
  std::vector<FrameRecord> headArray;
  std::vector<FrameRecord> smokeArray;
  gpu::SpritePtr eye1, eye2, hand1, hand2, mouth, head, smoke, body, leg1, leg2;
  std::uint32_t index1 = 0;
  std::uint32_t frameBuffer = 0;
};

}  // namespace game
