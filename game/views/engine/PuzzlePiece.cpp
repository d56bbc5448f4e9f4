/*
 * Turns a piece's size, tab width, edge kinds and jitter into the 24 points of its outline. The
 * setters only store values; dealArguments then writes every point from them, so a change shows in
 * the points after its next run. Corners take indices 0, 6, 12 and 18, and placeEdge fills the
 * five between each pair, clockwise from the top left.
 */
#include "game/views/engine/PuzzlePiece.h"

#include "game/utils/Cloner.h"
#include "game/utils/UtilFunctions.h"

namespace game {

// Kinds and jitter start out random, so a piece whose setters are skipped still has a shape, but
// not a repeatable one.
PuzzlePiece::PuzzlePiece() : kinds_(std::make_shared<EdgeKinds>()) {
  for (EdgeKind& kind : *kinds_) kind = edgeKindOf(getRandomBool());
  for (auto& list : jitter_) {
    for (int& value : list) value = getRandomPercantage();
  }
  points_.assign(pointCount, PolygonPoint{});
}

bool PuzzlePiece::getRandomBool() { return UtilFunctions::random() * 10 > 5; }

int PuzzlePiece::getRandomPercantage() {
  const int sign = getRandomBool() ? 1 : -1;
  return sign * static_cast<int>(roundTo(UtilFunctions::random() * 100, 0));
}

// The test compares the mean, not each value: 8, 8, 8, 4 average 7 and give 0, while 8, 4, 12, 8
// give 8.
double PuzzlePiece::radius() const {
  const double mean = (radius1_ + radius2_ + radius3_ + radius4_) / 4;
  return mean == radius1_ ? radius1_ : 0;
}

void PuzzlePiece::setRadius(double r) { radius1_ = radius2_ = radius3_ = radius4_ = r; }

void PuzzlePiece::setBumperWidth(double b) {
  bumperWidth_ = b;
  // A tab width of 60 gives a scale of 10, so a jitter entry of 50 moves a point by 5.
  jitterScale_ = b / 6;
}

// The list is shared with the caller, so later changes to it reach this piece as well.
void PuzzlePiece::setBumpersPolarity(EdgeKindsPtr kinds) {
  if (kinds) kinds_ = std::move(kinds);
}

void PuzzlePiece::setBumpers(const std::vector<std::vector<int>>& jitter) {
  for (std::size_t e = 0; e < jitter.size() && e < jitter_.size(); ++e) {
    for (std::size_t k = 0; k < jitter[e].size() && k < jitter_[e].size(); ++k) jitter_[e][k] = jitter[e][k];
  }
}

std::vector<std::vector<int>> PuzzlePiece::bumpers() const {
  std::vector<std::vector<int>> table;
  for (const auto& list : Cloner::clone(jitter_)) table.emplace_back(list.begin(), list.end());
  return table;
}

double PuzzlePiece::jitter(int edge, int entry) const {
  return jitter_[static_cast<std::size_t>(edge)][static_cast<std::size_t>(entry)] / 100.0 * jitterScale_;
}

void PuzzlePiece::dealArguments() {
  points_[0] = {0, 0, 0};
  points_[6] = {width_, 0, 0};
  points_[12] = {width_, height_, 0};
  points_[18] = {0, height_, 0};
  placeEdge(0, 1);
  placeEdge(1, 7);
  placeEdge(2, 13);
  placeEdge(3, 19);
}

// Edge 0 top, 1 right, 2 bottom, 3 left. Jitter entries follow the position
// along the edge, not the drawing order, so that a neighbour's opposite edge
// with the same list passes through the same points.
void PuzzlePiece::placeEdge(int edge, int firstPoint) {
  const bool horizontal = edge == 0 || edge == 2;
  const double length = horizontal ? width_ : height_;
  const double line = edge == 1 ? width_ : edge == 2 ? height_ : 0;
  const double outward = edge == 1 || edge == 2 ? 1 : -1;
  const bool backwards = edge >= 2;
  const EdgeKind kind = (*kinds_)[static_cast<std::size_t>(edge)];
  const bool border = kind == EdgeKind::None;
  // Together with outward this sends a tab away from the body and a blank into it.
  const double s = kind == EdgeKind::Tab ? 1 : -1;
  const double b = bumperWidth_;
  const double baseRadius = horizontal ? radius1_ : radius2_;

  // For a length of 240 and a tab width of 60 the points lie at 90, 70, 120, 170 and 150, with
  // depths 0, 60, 78, 60 and 0: a head 100 wide on a neck of 60.
  const double along[5] = {(length - b) / 2, (length - b) / 2 - b / 3, length / 2, (length + b) / 2 + b / 3,
                           (length + b) / 2};
  const double depth[5] = {0, b, 1.3 * b, b, 0};

  for (int k = 0; k < 5; ++k) {
    // Even entries shift x and odd ones y on every edge. The shift is not flipped by kind or side,
    // so a tab and its matching blank move the same way.
    const double alongJitter = jitter(edge, horizontal ? 2 * k : 2 * k + 1);
    const double acrossJitter = jitter(edge, horizontal ? 2 * k + 1 : 2 * k);
    const double a = along[k] + alongJitter;
    // A border edge keeps all five points on the body's line with no rounding, so jitter along it
    // leaves it straight.
    const double across = border ? line : line + outward * s * depth[k] + acrossJitter;
    const double r = border ? 0 : (k == 0 || k == 4) ? baseRadius : tabRounding_;
    // Bottom and left are drawn against the axis: on the bottom edge the leftmost point, k = 0,
    // goes to index 17, the last before the corner at 18.
    const int index = firstPoint + (backwards ? 4 - k : k);
    points_[static_cast<std::size_t>(index)] = horizontal ? PolygonPoint{a, across, r} : PolygonPoint{across, a, r};
  }
}

std::shared_ptr<PuzzlePiece> PuzzlePiece::clonePiece() const {
  auto copy = std::make_shared<PuzzlePiece>();
  copy->width_ = width_;
  copy->height_ = height_;
  copy->bumperWidth_ = bumperWidth_;
  copy->jitterScale_ = jitterScale_;
  copy->tabRounding_ = tabRounding_;
  copy->radius1_ = radius1_;
  copy->radius2_ = radius2_;
  copy->radius3_ = radius3_;
  copy->radius4_ = radius4_;
  copy->points_ = points_;
  // A new list, because copying the pointer would let a change in one piece reach the other.
  copy->kinds_ = std::make_shared<EdgeKinds>(*kinds_);
  copy->jitter_ = jitter_;
  return copy;
}

// Only the draw list is carried over; the copy keeps the random kinds and jitter of its own
// construction, so it is fit for showing, not for dealing points again.
std::shared_ptr<PuzzlePiece> PuzzlePiece::simpleVisualClone() const {
  auto copy = std::make_shared<PuzzlePiece>();
  copy->drawList_ = drawList_;
  copy->calcBounds();
  copy->draw();
  return copy;
}

}  // namespace game
