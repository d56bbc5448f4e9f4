/*
 * Gives the bonus its time type and icon; duration stays 0 here.
 */
#include "game/views/engine/bonuses/TimeBonus.h"

#include "game/assets/AssetsManager.h"

namespace game {

TimeBonus::TimeBonus() {
  type = BONUS_TYPE_TIME;
  texture = AssetsManager::getInstance().getTexture("bonusTime");
}

}  // namespace game
