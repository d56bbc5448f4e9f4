#pragma once

#include "Picture.h"

namespace artpreview {

// The splash at three progress values, both popups, each boss frame, each
// story panel, the win and the lose layout and the end screen, laid out on
// every device as the game places them on the classic display.
void renderClassicScreens(vec::Library& library, Output& out);

}  // namespace artpreview
