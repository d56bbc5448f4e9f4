#pragma once

#include <optional>
#include <vector>

#include "core/Geometry.h"
#include "game/views/engine/PuzzleConfig.h"

namespace game {

// How a level picture is cut: plain data, with no display. Every random
// draw goes through the game's one seedable source.
class CuttingGrid {
 public:
  CuttingGrid() = delete;

  // The picture frame in design units.
  static constexpr double PICTURE_WIDTH = 1761;
  static constexpr double PICTURE_HEIGHT = 1321;
  // Left free along the bottom for the HUD, in design units.
  static constexpr double HUD_BAND = 130;
  // The share of the pitch a leftover must exceed to become a column or row of its own.
  static constexpr double LEFTOVER_SHARE = 7.5 / 10;
  // A piece's origin lies this many tab widths left of and above its body.
  static constexpr double IMAGE_MARGIN = 1.38;

  struct SizeClass {
    double pitchAcross;
    double pitchDown;
    double bumperAngles;
    double radius;
  };
  // The five size classes, 0 to 4; none for any other index.
  static std::optional<SizeClass> sizeClass(double sizeIndex);

  // One axis of the grid: how many cells, and how long the last one is.
  struct Axis {
    int count = 0;
    double last = 0;
  };
  static Axis axis(double length, double pitch);

  // The frame's top-left corner on the stage, in stage units.
  static core::Point frameCorner(const core::Rect& stage, double fit);

  // One record per cell, row by row. With `solved` every piece starts home and upright.
  static std::vector<PuzzleConfigPtr> makeMapping(double sizeIndex, const core::Rect& stage, double fit,
                                                  bool solved);
  // A scatter point for the body's top-left corner, in a strip beside the
  // frame where the body fits, else against the screen's left or right edge.
  static core::Point gerRandomPoint(const PuzzleConfig& config, const core::Rect& stage, double fit);
  // A start angle: 45 times round(u * 10) mod 9.
  static double randomQuarterTurns();
};

}  // namespace game
