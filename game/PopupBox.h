#pragma once

#include "vector/Sprite.h"

namespace game {

// Places a popup box, authored in design units, on the device screen: scaled
// by fitInRatio x ASSETS_SCALED and centred, with its backdrop
// `whiteBackground_mc` stretched to cover exactly the whole screen.
void placePopupBox(vec::Sprite& box);

}  // namespace game
