#pragma once

#include <cstdint>
#include <string>

namespace game {

// One scheduled bonus bubble of a level. Exactly one value field is used,
// the one of its type; `shown` is written while the level is played.
struct BubbleRecord {
  uint32_t time = 0;  // seconds of counting after which it rises
  std::string type;   // "bonus_time", "put_piece_to_correct", "magnet" or "super_hint"
  uint32_t pices = 0;       // put_piece_to_correct and magnet
  uint32_t duration = 0;    // super_hint
  uint32_t bonus_time = 0;  // bonus_time
  bool shown = false;
};

}  // namespace game
