#pragma once

#include "Picture.h"

namespace artpreview {

// AssetsHolder: every child on a sheet, the smoking sheep assembled at rest,
// record 18 and record 35, the butterfly at its hand-set pose and deepest
// fold, and the main menu on every device.
void renderMainMenuSet(vec::Library& library, Output& out);

// Every named child of the clip in a grid, each fitted to its cell and named.
media::Bitmap sheet(const vec::Sprite& clip, int cellWidth, int cellHeight, int columns, double maxScale);

}  // namespace artpreview
