/*
 * Turns a list of corner points into a filled outline. Each drawing first lets a subclass place
 * the points, then rebuilds the draw list and its bounds, and finally traces that list into the
 * graphics. Changes to points therefore show only at the next drawing. Angles are in degrees
 * except where the maths library needs radians.
 */
#include "game/views/engine/Polygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

void Polygon::addPoint(double x, double y, double r) { points_.push_back({x, y, r}); }

void Polygon::modifyPoint(int index, const PointValues& values) {
  // An index outside the list is ignored.
  if (index < 0 || index >= static_cast<int>(points_.size())) return;
  PolygonPoint& p = points_[static_cast<std::size_t>(index)];
  if (values.x) p.x = *values.x;
  if (values.y) p.y = *values.y;
  if (values.r) p.r = *values.r;
}

void Polygon::drawSolid(uint32_t colour, double alpha) {
  dealArguments();
  calculatePoints();
  graphics().beginFill(colour, alpha);
  draw();
  graphics().endFill();
}

double Polygon::roundTo(double value, int digits) {
  const double scale = std::pow(10.0, digits);
  // For example, -2.5 to 0 digits is floor(-2.0) = -2.
  return std::floor(value * scale + 0.5) / scale;
}

void Polygon::calculatePoints() {
  drawList_.clear();
  for (std::size_t i = 0; i < points_.size(); ++i) {
    const PolygonPoint& p = points_[i];
    if (!std::isnan(p.r) && p.r != 0) {
      addRPoint(i);
    } else {
      drawList_.push_back({false, {}, {p.x, p.y}});
    }
  }
  calcBounds();
}

// Replaces a corner with an arc. Take the point (0,0) with radius 2, the one before at (0,10) and
// the one after at (10,0): the turn is 90, the centre (2,2), and the arc runs from (0,2) to (2,0).
void Polygon::addRPoint(std::size_t index) {
  const std::size_t n = points_.size();
  const PolygonPoint& p = points_[index];
  // The modulo closes the outline: the first point's predecessor is the last.
  const PolygonPoint& before = points_[(index + n - 1) % n];
  const PolygonPoint& after = points_[(index + 1) % n];

  const double alpha = rad2deg(std::atan2(before.y - p.y, before.x - p.x));
  const double beta = rad2deg(std::atan2(after.y - p.y, after.x - p.x));
  double corner = 0;
  double outward = 0;
  bool reversed = false;
  if (angleDelta(alpha, beta) >= 180) {
    corner = angleDelta(beta, alpha);
    outward = alpha + angleDelta(alpha, beta) / 2;
  } else {
    corner = angleDelta(alpha, beta);
    outward = beta + angleDelta(beta, alpha) / 2;
    reversed = true;
  }
  const double turn = 180 - corner;
  // Neighbours in line with the point (or on top of it) leave no corner to round.
  if (!(turn > 0 && turn < 180)) {
    drawList_.push_back({false, {}, {p.x, p.y}});
    return;
  }

  std::vector<core::Point> sector = getSectorPoints(outward - turn / 2, outward + turn / 2, p.r);
  // Sector points come in rising angle; the outline must enter the arc on the side of the previous
  // point.
  if (reversed) std::reverse(sector.begin(), sector.end());
  const core::Point offset = rotatePoint(p.r / std::cos(deg2rad(turn / 2)), 0, std::fmod(outward + 180, 360));
  const core::Point centre{p.x + offset.x, p.y + offset.y};
  for (core::Point& s : sector) s = {s.x + centre.x, s.y + centre.y};

  drawList_.push_back({false, {}, sector.front()});
  // After the first point the sector holds pairs of control and end point.
  for (std::size_t i = 1; i + 1 < sector.size(); i += 2) drawList_.push_back({true, sector[i], sector[i + 1]});
}

std::vector<core::Point> Polygon::getSectorPoints(double start, double end, double r) {
  start = std::fmod(start + 360, 360);
  end = std::fmod(end + 360, 360);
  const double sweep = angleDelta(start, end);

  std::vector<double> angles{start};
  // The last piece takes the remainder: a sweep of 100 splits into 45 and 55, while one under 90
  // stays whole.
  const int inner = static_cast<int>(std::floor(sweep / minSectorSize)) - 1;
  for (int k = 1; k <= inner; ++k) angles.push_back(std::fmod(start + minSectorSize * k, 360));
  angles.push_back(end);

  std::vector<core::Point> points{rotatePoint(r, 0, start)};
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    const double from = angles[i];
    const double span = angleDelta(from, angles[i + 1]);
    points.push_back(rotatePoint(getAnchorHeight(span, r), 0, from + span / 2));
    points.push_back(rotatePoint(r, 0, from + span));
  }
  return points;
}

// Not the exact tangent control point; both sides of a joint use the same, so pieces still fit.
double Polygon::getAnchorHeight(double sweep, double r) {
  // This height puts the middle of the curve on the circle: for radius 10 and sweep 45 the chord's
  // middle is at 9.239 and the control at 10.761, averaging 10.
  return roundTo(2 * r - r * std::cos(deg2rad(sweep / 2)), 3);
}

core::Point Polygon::rotatePoint(double x, double y, double angle) {
  const double length = std::sqrt(x * x + y * y);
  const double direction = std::atan2(y, x) + deg2rad(angle);
  return {roundTo(length * std::cos(direction), 3), roundTo(length * std::sin(direction), 3)};
}

// Measures from a to b in the direction of rising angle: 350 to 10 gives 20, 10 to 350 gives 340.
// Equal angles count as a full turn, not 0.
double Polygon::angleDelta(double a, double b) {
  a = std::fmod(a, 360);
  b = std::fmod(b, 360);
  if (a == b) return 360;
  if (a > b) return 360 - a + b;
  return b - a;
}

double Polygon::deg2rad(double degrees) { return degrees * std::numbers::pi / 180; }

double Polygon::rad2deg(double radians) { return radians * 180 / std::numbers::pi; }

void Polygon::draw() {
  if (drawList_.empty()) return;
  vec::Graphics& g = graphics();
  // The first entry is never a curve, because every point, rounded or not, starts with a straight
  // one.
  const core::Point first = drawList_.front().point;
  g.moveTo(first.x, first.y);
  for (std::size_t i = 1; i < drawList_.size(); ++i) {
    const DrawEntry& e = drawList_[i];
    if (e.curve) {
      g.curveTo(e.control.x, e.control.y, e.point.x, e.point.y);
    } else {
      g.lineTo(e.point.x, e.point.y);
    }
  }
  g.lineTo(first.x, first.y);
}

void Polygon::calcBounds() {
  bounds_ = {};
  // Starting from the first point keeps the zero defaults out: an outline from x 50 to 80 gets
  // xMin 50, not 0.
  bool any = false;
  auto include = [&](core::Point p) {
    if (!any) {
      bounds_ = {p.x, p.x, p.y, p.y};
      any = true;
      return;
    }
    bounds_.xMin = std::min(bounds_.xMin, p.x);
    bounds_.xMax = std::max(bounds_.xMax, p.x);
    bounds_.yMin = std::min(bounds_.yMin, p.y);
    bounds_.yMax = std::max(bounds_.yMax, p.y);
  };
  for (const DrawEntry& e : drawList_) {
    if (e.curve) include(e.control);
    include(e.point);
  }
}

}  // namespace game
