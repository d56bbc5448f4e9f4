#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "game/views/engine/EdgeKind.h"

namespace game {

// The record of one piece as the cutting grid makes it. Lengths without a
// unit are design units; x, y and the home are stage units. A number never
// set stays NaN.
struct PuzzleConfig {
  static constexpr double unset = std::numeric_limits<double>::quiet_NaN();

  // The body: the pitch, or the last column's width and the last row's height.
  double instanceWidth = unset;
  double instanceHeight = unset;
  // Corner radius at the tab bases.
  double radius = unset;
  // A quarter of the pitch across: tab size, jitter scale and image margin.
  double bumperWidth = unset;
  // Corner radius at the three points of each tab.
  double bumperAngles = unset;
  // Top, right, bottom, left.
  EdgeKindsPtr bumpersPolarity;
  // Top, right, bottom, left: ten whole percentages each.
  std::vector<std::vector<int>> bumpers;
  // Grid column and row, from 0.
  double xPos = unset;
  double yPos = unset;
  // The pitch, the same for every piece of a level.
  double regularWidth = unset;
  double regularHeight = unset;
  // Start of the body's top-left corner.
  double x = unset;
  double y = unset;
  // Start angle in degrees, a multiple of 45 from 0 to 360.
  double rotation = unset;
  // Home: the body's place in the frame until the on-screen piece moves it
  // by its image margin; from then on the home of the piece's own origin.
  double toBeRightX = unset;
  double toBeRightY = unset;
};

using PuzzleConfigPtr = std::shared_ptr<PuzzleConfig>;

}  // namespace game
