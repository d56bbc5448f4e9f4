#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/BubbleRecord.h"

namespace game {

// One row of the level table.
struct LevelRecord {
  uint32_t sizeIndex = 0;       // size class of the cutting grid, 0 (fewest pieces) to 4
  uint32_t seconds = 0;         // length of the countdown
  uint32_t level = 0;           // level number, also the number of its picture
  uint32_t boss = 0;            // 0, or the boss number 1 to 6
  uint32_t breakInterval = 0;   // boss rows: seconds between breaks
  uint32_t breakingPieces = 0;  // boss rows: pieces broken loose per break
  std::vector<BubbleRecord> bubbles;
  std::string fact;             // the "Did you know" text
  uint32_t mapIndex = 0;        // position on the map, from 1
  std::string sound;            // the music looping while the level is played
};

}  // namespace game
