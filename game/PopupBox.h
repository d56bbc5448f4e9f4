#pragma once

#include <string_view>

#include "vector/Sprite.h"

namespace game {

// Places a popup box, authored in design units, on the device screen: scaled
// by fitInRatio x ASSETS_SCALED and centred, with its backdrop
// `whiteBackground_mc` stretched to cover exactly the whole screen. `symbol`
// names the box's art in the error when it has no backdrop.
void placePopupBox(vec::Sprite& box, std::string_view symbol);

}  // namespace game
