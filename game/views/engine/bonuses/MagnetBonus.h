#pragma once

#include <cstdint>

#include "game/views/engine/bonuses/BasicBonus.h"

namespace game {

// Pulls a touched piece and its free neighbours together. Needs the play-view set loaded: the icon is taken from it.
class MagnetBonus : public BasicBonus {
 public:
  MagnetBonus();

  // The uses granted.
  uint32_t remainBonuses = 1;
};

}  // namespace game
