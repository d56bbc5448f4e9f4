#pragma once

#include "game/views/engine/bonuses/BasicBonus.h"

namespace game {

// Adds seconds to the countdown. Needs the play-view set loaded: the icon is taken from it.
class TimeBonus : public BasicBonus {
 public:
  TimeBonus();

  // The seconds added.
  double duration = 0;
};

}  // namespace game
