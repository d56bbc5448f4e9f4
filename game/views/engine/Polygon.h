#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Geometry.h"
#include "vector/Sprite.h"

namespace game {

// An outline point; a radius of 0 or NaN keeps the corner sharp.
struct PolygonPoint {
  double x = 0;
  double y = 0;
  double r = 0;
};

// The fields of a point to change; the absent ones stay.
struct PointValues {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> r;
};

// One step of the traced outline: a straight segment to `point`, or a
// quadratic curve through `control` to `point`.
struct DrawEntry {
  bool curve = false;
  core::Point control;
  core::Point point;
};

struct PolygonBounds {
  double xMin = 0;
  double xMax = 0;
  double yMin = 0;
  double yMax = 0;
};

// A closed outline on the classic display whose points may each be rounded
// into a circular arc that touches both sides meeting there.
class Polygon : public vec::Sprite {
 public:
  static constexpr double minSectorSize = 45;

  void addPoint(double x, double y, double r = 0);
  void modifyPoint(int index, const PointValues& values);
  // Adds one filled outline to whatever the shape already shows.
  void drawSolid(uint32_t colour = 0, double alpha = 1);
  // Places the points before each drawing.
  virtual void dealArguments() {}

  // Halves round up, also below zero.
  static double roundTo(double value, int digits);

  const std::vector<PolygonPoint>& points() const { return points_; }
  const std::vector<DrawEntry>& drawList() const { return drawList_; }
  // Of every draw-list coordinate, control points included.
  const PolygonBounds& bounds() const { return bounds_; }

 protected:
  void calculatePoints();
  void draw();
  void calcBounds();

  std::vector<PolygonPoint> points_;
  std::vector<DrawEntry> drawList_;
  PolygonBounds bounds_;

 private:
  void addRPoint(std::size_t index);
  static std::vector<core::Point> getSectorPoints(double start, double end, double r);
  static double getAnchorHeight(double sweep, double r);
  static core::Point rotatePoint(double x, double y, double angle);
  static double angleDelta(double a, double b);
  static double deg2rad(double degrees);
  static double rad2deg(double radians);
};

}  // namespace game
