#pragma once

#include "game/views/engine/bonuses/BasicBonus.h"

namespace game {

// Shows the picture faintly under the pieces. Needs the play-view set loaded: the icon is taken from it.
class SuperHintBonus : public BasicBonus {
 public:
  SuperHintBonus();

  // The seconds the faint picture stays.
  double duration = 0;
  double startTimer = 0;
};

}  // namespace game
