#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/views/engine/EdgeKind.h"
#include "game/views/engine/Polygon.h"

namespace game {

// The outline of one jigsaw piece: four sharp corners and five points on
// each edge, the points of tabs and blanks each moved by their own jitter.
// Lengths are in the piece's own frame, the body spanning (0, 0) to (width, height).
class PuzzlePiece : public Polygon {
 public:
  static constexpr int pointCount = 24;
  static constexpr int jitterEntries = 10;
  // Per edge (top, right, bottom, left), whole percentages from -100 to 100 of the jitter scale.
  using JitterTable = std::array<std::array<int, jitterEntries>, 4>;

  // Random edge kinds and jitter, 24 points at the origin, nothing drawn.
  PuzzlePiece();

  static bool getRandomBool();
  static int getRandomPercantage();

  double puzzleWidth() const { return width_; }
  void setPuzzleWidth(double w) { width_ = w; }
  double puzzleHeight() const { return height_; }
  void setPuzzleHeight(double h) { height_ = h; }

  // radius1 when the four radii average to it, else 0.
  double radius() const;
  void setRadius(double r);
  // Tab bases of the top and bottom edges.
  double radius1() const { return radius1_; }
  void setRadius1(double r) { radius1_ = r; }
  // Tab bases of the right and left edges.
  double radius2() const { return radius2_; }
  void setRadius2(double r) { radius2_ = r; }
  double radius3() const { return radius3_; }
  void setRadius3(double r) { radius3_ = r; }
  double radius4() const { return radius4_; }
  void setRadius4(double r) { radius4_ = r; }

  void setBumperWidth(double b);
  // The corner radius of the three points of each tab.
  void setBumperAngles(double r) { tabRounding_ = r; }
  // Keeps the list itself; a missing list leaves the kinds as they are.
  void setBumpersPolarity(EdgeKindsPtr kinds);
  // Copies value by value; lists or values the argument lacks stay as they are.
  void setBumpers(const std::vector<std::vector<int>>& jitter);
  std::vector<std::vector<int>> bumpers() const;

  void dealArguments() override;

  // Undrawn, with its own copies of the points, edge kinds and jitter.
  std::shared_ptr<PuzzlePiece> clonePiece() const;
  // Traces a copy of this draw list once, with no fill of its own.
  std::shared_ptr<PuzzlePiece> simpleVisualClone() const;

 private:
  double jitter(int edge, int entry) const;
  void placeEdge(int edge, int firstPoint);

  double width_ = 0;
  double height_ = 0;
  double bumperWidth_ = 0;
  double jitterScale_ = 0;
  double tabRounding_ = 0;
  double radius1_ = 0;
  double radius2_ = 0;
  double radius3_ = 0;
  double radius4_ = 0;
  EdgeKindsPtr kinds_;
  JitterTable jitter_{};
};

}  // namespace game
