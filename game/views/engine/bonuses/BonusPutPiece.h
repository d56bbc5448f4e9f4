#pragma once

#include <cstdint>

#include "game/views/engine/bonuses/BasicBonus.h"

namespace game {

// Sends a touched marked piece home. Needs the play-view set loaded: the icon is taken from it.
class BonusPutPiece : public BasicBonus {
 public:
  BonusPutPiece();

  // The uses granted.
  uint32_t remainBonuses = 1;
};

}  // namespace game
