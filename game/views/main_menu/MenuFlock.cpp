/*
 * Builds the part lists of three sheep figures for MenuSheep to draw and sway. Each list is
 * written in coordinates measured in the art, and fromOrigin shifts it by the figure's own origin
 * before it is returned. List order is drawing order, so moving a row changes which part covers
 * which.
 */
#include "game/views/main_menu/MenuFlock.h"

namespace game::menu_flock {

namespace {

// Moves a figure drawn in the art's own places so that its origin becomes (0, 0).
std::vector<MenuSheep::Part> fromOrigin(std::vector<MenuSheep::Part> parts, double originX, double originY) {
  // The joint has to move with the centre, since MenuSheep takes the pivot from the distance
  // between them. The waving sheep's left ear goes from centre (716.5, 1155) and joint (736, 1156)
  // to (-43.5, -177) and (-24, -176).
  for (MenuSheep::Part& part : parts) {
    part.centreX -= originX;
    part.centreY -= originY;
    part.jointX -= originX;
    part.jointY -= originY;
  }
  return parts;
}

// A part that stands still turns about its own centre, by nothing.
MenuSheep::Part still(const char* texture, double x, double y) { return {texture, x, y, x, y}; }

}  // namespace

std::vector<MenuSheep::Part> wavingSheep() {
  // The ears' phases, 0.3 and 0.8, are half a period apart, so with equal swings they turn
  // opposite ways.
  return fromOrigin(
      {
          still("sheep1leg1", 736.5, 1287.25),
          still("sheep1leg2", 783.5, 1287.25),
          {"leftEar", 716.5, 1155, 736, 1156, 12, 118, 0.3},
          {"rightEar", 803.5, 1155, 784, 1156, 12, 118, 0.8},
          still("sheep1middle", 759, 1225),
          {"sheepface1", 761, 1159.25, 761, 1200, 4, 150, 0},
          {"leftHand", 708.75, 1220.25, 734, 1188, 6, 90, 0.25},
          {"rightHand", 813.75, 1168.75, 786, 1212, 14, 48, 0},
      },
      760, 1332);
}

std::vector<MenuSheep::Part> grazingSheep() {
  return fromOrigin(
      {
          still("sheep4leg1", 166.75, 1456.25),
          still("sheep4leg2", 255.75, 1456.25),
          still("sheep4body", 220, 1406.25),
          still("sheep4leg3", 188.75, 1456.25),
          still("sheep4leg4", 276, 1456.25),
          {"sheep4head", 299, 1431.5, 276, 1398, 5, 64, 0},
          still("sheep4grass", 336, 1474),
      },
      222, 1502);
}

std::vector<MenuSheep::Part> lyingSheep() {
  return fromOrigin(
      {
          {"leftEar9", 1935.75, 937.5, 1950, 938, 10, 140, 0},
          still("body9", 1879, 960),
          {"head9", 1960, 946.25, 1950, 975, 5, 210, 0.1},
          {"rightEar9", 1989.25, 937.5, 1975, 938, 10, 140, 0.5},
      },
      1879, 1009.5);
}

}  // namespace game::menu_flock
