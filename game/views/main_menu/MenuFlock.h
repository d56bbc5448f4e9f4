#pragma once

#include <vector>

#include "game/views/main_menu/MenuSheep.h"

namespace game {

// The sheep of the main menu beside the smoking one, each part where the
// figure's origin (between its feet) puts it, in main-menu units.
namespace menu_flock {

// Standing on its hind legs, waving, its ears flicking.
std::vector<MenuSheep::Part> wavingSheep();
// Head down in the grass, munching.
std::vector<MenuSheep::Part> grazingSheep();
// Lying in the sun, its head nodding off.
std::vector<MenuSheep::Part> lyingSheep();

}  // namespace menu_flock

}  // namespace game
