#pragma once

#include <optional>
#include <string>

#include "Options.h"
#include "core/Geometry.h"
#include "platform/Window.h"

namespace app {

// How the game sits on a desktop: in a window unless asked for the whole
// screen, with its icon and title.
namespace desktop {

// A pretended device's window is its size; the whole screen with
// --fullscreen; else a window of a sixteen-by-ten shape, 1280 x 800 where
// the desktop has room, else as large as fits in nine tenths of it.
plat::Window::Options windowFor(const Options& options, core::Point desktopSize);

// Shows the game's badge for the window, from assets/icons/mossbank.png;
// nothing when the picture cannot be read.
void showIcon(plat::Window& window);

// Why the assets directory cannot serve the game, naming it, or nothing.
std::optional<std::string> assetsProblem();

}  // namespace desktop

}  // namespace app
