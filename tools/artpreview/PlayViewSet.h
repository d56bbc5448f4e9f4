#pragma once

#include "Picture.h"

namespace artpreview {

// GameAssets on a sheet, the map's art with its spots, snow mask, blink,
// flip-book and butterflies, the grass bar, and the gameplay screen and the
// pause overlay on every device.
void renderPlayViewSet(vec::Library& library, Output& out);

}  // namespace artpreview
