/*
 * Sets the magnet type that other code compares and looks up the icon.
 */
#include "game/views/engine/bonuses/MagnetBonus.h"

#include "game/assets/AssetsManager.h"

namespace game {

MagnetBonus::MagnetBonus() {
  type = BONUS_TYPE_MAGNET;
  texture = AssetsManager::getInstance().getTexture("bonusMagnet");
}

}  // namespace game
