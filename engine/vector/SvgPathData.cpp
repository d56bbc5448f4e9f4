/*
 * Turns path text into move, line, curve and close calls on a VectorShape, in one pass. A cursor
 * over the text hands parsePathData a command letter and then its arguments. The parser keeps the
 * current point, the start of the subpath and the last control point, so that relative and smooth
 * commands come out as absolute points. Arcs go through arcTo, which appends cubic curves instead.
 * An error ends the pass, and what was appended before it stays in the shape.
 */
#include "vector/SvgPathData.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace vec {
namespace {

// Only views the text, which must outlive it. Blanks and commas are skipped alike, in any number.
class Scanner {
 public:
  explicit Scanner(std::string_view s) : s_(s) {}

  void skipSeparators() {
    while (pos_ < s_.size() && (std::isspace(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == ',')) ++pos_;
  }
  bool atEnd() {
    skipSeparators();
    return pos_ >= s_.size();
  }
  bool atNumber() {
    skipSeparators();
    if (pos_ >= s_.size()) return false;
    const char c = s_[pos_];
    return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
  }
  // Reads without a bounds check, so atEnd must have returned false just before; that call also
  // skipped the separators.
  char command() { return s_[pos_++]; }
  std::size_t position() const { return pos_; }

  // Takes the longest run that forms one number, so values need no separator: "1.5.5-2" gives 1.5,
  // then .5, then -2, since a second dot or a later sign ends the run.
  bool number(double& v) {
    skipSeparators();
    std::size_t start = pos_;
    // from_chars accepts no leading plus, so the sign is stepped over and left out of the text it
    // gets.
    if (pos_ < s_.size() && s_[pos_] == '+') start = ++pos_;
    std::size_t end = pos_;
    if (end < s_.size() && s_[end] == '-') ++end;
    bool digits = false, dot = false;
    while (end < s_.size()) {
      const char c = s_[end];
      if (std::isdigit(static_cast<unsigned char>(c))) digits = true;
      else if (c == '.' && !dot) dot = true;
      else break;
      ++end;
    }
    if (!digits) return false;
    if (end < s_.size() && (s_[end] == 'e' || s_[end] == 'E')) {
      // An "e" counts as an exponent only when a digit follows, after an optional sign. Otherwise
      // the number ends before it and the letter stays unread.
      std::size_t e = end + 1;
      if (e < s_.size() && (s_[e] == '-' || s_[e] == '+')) ++e;
      if (e < s_.size() && std::isdigit(static_cast<unsigned char>(s_[e]))) {
        while (e < s_.size() && std::isdigit(static_cast<unsigned char>(s_[e]))) ++e;
        end = e;
      }
    }
    const auto result = std::from_chars(s_.data() + start, s_.data() + end, v);
    if (result.ec != std::errc()) return false;
    pos_ = end;
    return std::isfinite(v);
  }

  // Arc flags may be written without separators: "a1 1 0 01 5 5".
  bool flag(bool& v) {
    skipSeparators();
    if (pos_ < s_.size() && (s_[pos_] == '0' || s_[pos_] == '1')) {
      v = s_[pos_++] == '1';
      return true;
    }
    return false;
  }

 private:
  std::string_view s_;
  std::size_t pos_ = 0;
};

// Endpoint arc to cubic pieces of at most a quarter turn each.
void arcTo(VectorShape& out, double x0, double y0, double rx, double ry, double angleDeg, bool large, bool sweep,
           double x, double y) {
  if (x0 == x && y0 == y) return;
  rx = std::abs(rx);
  ry = std::abs(ry);
  // With a radius of zero there is no ellipse to follow, and the divisions below would fail; the
  // arc becomes a straight line.
  if (rx == 0 || ry == 0) {
    out.lineTo(x, y);
    return;
  }
  const double phi = angleDeg * std::numbers::pi / 180.0, cs = std::cos(phi), sn = std::sin(phi);
  const double dx = (x0 - x) / 2, dy = (y0 - y) / 2;
  const double x1p = cs * dx + sn * dy, y1p = -sn * dx + cs * dy;
  // Above 1 the ellipse is too small to reach both ends, and both radii grow just enough. From
  // (0,0) to (40,0) with radius 10, lambda is 400 / 100 = 4, so the radii double to 20.
  const double lambda = (x1p * x1p) / (rx * rx) + (y1p * y1p) / (ry * ry);
  if (lambda > 1) {
    rx *= std::sqrt(lambda);
    ry *= std::sqrt(lambda);
  }
  const double num = rx * rx * ry * ry - rx * rx * y1p * y1p - ry * ry * x1p * x1p;
  const double den = rx * rx * y1p * y1p + ry * ry * x1p * x1p;
  double coef = den == 0 ? 0 : std::sqrt(std::max(0.0, num / den));
  // Two ellipses pass through both ends; the sign picks the centre. From (10,0) to (0,10) with
  // radius 10, large off and sweep on, coef stays 1 and the centre comes out at (0,0).
  if (large == sweep) coef = -coef;
  const double cxp = coef * rx * y1p / ry, cyp = -coef * ry * x1p / rx;
  const double cx = cs * cxp - sn * cyp + (x0 + x) / 2, cy = sn * cxp + cs * cyp + (y0 + y) / 2;
  const auto angle = [](double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
  };
  const double theta = angle(1, 0, (x1p - cxp) / rx, (y1p - cyp) / ry);
  double delta = angle((x1p - cxp) / rx, (y1p - cyp) / ry, (-x1p - cxp) / rx, (-y1p - cyp) / ry);
  // atan2 gives the turn within half a circle either way; a full turn is added or taken off so
  // that its sign matches the sweep flag.
  if (!sweep && delta > 0) delta -= 2 * std::numbers::pi;
  else if (sweep && delta < 0) delta += 2 * std::numbers::pi;

  // The small allowance keeps a quarter turn with a rounding error in one piece instead of two.
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(delta) / (std::numbers::pi / 2) - 1e-9)));
  const double step = delta / pieces, k = 4.0 / 3.0 * std::tan(step / 4);
  const auto point = [&](double t, double& px, double& py) {
    px = cx + rx * std::cos(t) * cs - ry * std::sin(t) * sn;
    py = cy + rx * std::cos(t) * sn + ry * std::sin(t) * cs;
  };
  const auto deriv = [&](double t, double& px, double& py) {
    px = -rx * std::sin(t) * cs - ry * std::cos(t) * sn;
    py = -rx * std::sin(t) * sn + ry * std::cos(t) * cs;
  };
  double t = theta;
  for (int i = 0; i < pieces; ++i) {
    double ax, ay, bx, by, dax, day, dbx, dby;
    point(t, ax, ay);
    point(t + step, bx, by);
    deriv(t, dax, day);
    deriv(t + step, dbx, dby);
    // The last piece ends on the exact point given, so rounding leaves no gap before the next
    // command, which starts there.
    if (i == pieces - 1) {
      bx = x;
      by = y;
    }
    out.cubicTo(ax + k * dax, ay + k * day, bx - k * dbx, by - k * dby, bx, by);
    t += step;
  }
}

}  // namespace

bool parsePathData(std::string_view d, VectorShape& out, std::string& error) {
  Scanner in(d);
  double cx = 0, cy = 0, sx = 0, sy = 0;      // current point, subpath start
  double lcx = 0, lcy = 0;                    // last control point, for S and T
  char previous = 0;
  bool started = false;
  while (!in.atEnd()) {
    const std::size_t at = in.position();
    const char cmd = in.command();
    if (!std::isalpha(static_cast<unsigned char>(cmd))) {
      error = "path data: expected a command at character " + std::to_string(at + 1);
      return false;
    }
    const bool rel = std::islower(static_cast<unsigned char>(cmd));
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
    if (up != 'M' && up != 'Z' && !started) {
      error = "path data: must start with a move";
      return false;
    }
    const auto bad = [&] {
      error = std::string("path data: bad arguments for '") + cmd + "' at character " + std::to_string(at + 1);
      return false;
    };
    // Takes no arguments, so a number after it is reported as a missing command. Relative commands
    // that follow start from the subpath's first point.
    if (up == 'Z') {
      out.close();
      cx = sx;
      cy = sy;
      previous = up;
      continue;
    }
    bool first = true;
    do {
      double v[7];
      const auto numbers = [&](int n) {
        for (int i = 0; i < n; ++i)
          if (!in.number(v[i])) return false;
        return true;
      };
      switch (up) {
        case 'M':
        case 'L': {
          if (!numbers(2)) return bad();
          double x = v[0] + (rel ? cx : 0), y = v[1] + (rel ? cy : 0);
          // Only the first pair after M moves; further pairs are lines. "M0 0 10 0 10 10" gives
          // one move and two lines.
          if (up == 'M' && first) {
            out.moveTo(x, y);
            sx = x;
            sy = y;
            started = true;
          } else {
            out.lineTo(x, y);
          }
          cx = x;
          cy = y;
          break;
        }
        case 'H':
          if (!numbers(1)) return bad();
          cx = v[0] + (rel ? cx : 0);
          out.lineTo(cx, cy);
          break;
        case 'V':
          if (!numbers(1)) return bad();
          cy = v[0] + (rel ? cy : 0);
          out.lineTo(cx, cy);
          break;
        case 'C': {
          if (!numbers(6)) return bad();
          // Taken before the current point changes, so the points of one argument set share the
          // same origin.
          const double ox = rel ? cx : 0, oy = rel ? cy : 0;
          out.cubicTo(v[0] + ox, v[1] + oy, v[2] + ox, v[3] + oy, v[4] + ox, v[5] + oy);
          lcx = v[2] + ox;
          lcy = v[3] + oy;
          cx = v[4] + ox;
          cy = v[5] + oy;
          break;
        }
        case 'S': {
          if (!numbers(4)) return bad();
          const double ox = rel ? cx : 0, oy = rel ? cy : 0;
          // The control point is the last one mirrored through the current point: at (10,0) after
          // a control at (8,4) it is (12,-4). Without a cubic just before, it is the current
          // point.
          const bool smooth = previous == 'C' || previous == 'S';
          const double c1x = smooth ? 2 * cx - lcx : cx, c1y = smooth ? 2 * cy - lcy : cy;
          out.cubicTo(c1x, c1y, v[0] + ox, v[1] + oy, v[2] + ox, v[3] + oy);
          lcx = v[0] + ox;
          lcy = v[1] + oy;
          cx = v[2] + ox;
          cy = v[3] + oy;
          break;
        }
        case 'Q': {
          if (!numbers(4)) return bad();
          const double ox = rel ? cx : 0, oy = rel ? cy : 0;
          out.quadTo(v[0] + ox, v[1] + oy, v[2] + ox, v[3] + oy);
          lcx = v[0] + ox;
          lcy = v[1] + oy;
          cx = v[2] + ox;
          cy = v[3] + oy;
          break;
        }
        case 'T': {
          if (!numbers(2)) return bad();
          const double ox = rel ? cx : 0, oy = rel ? cy : 0;
          const bool smooth = previous == 'Q' || previous == 'T';
          // The mirrored point is stored as the last control, so a chain of T commands keeps
          // mirroring its own result.
          lcx = smooth ? 2 * cx - lcx : cx;
          lcy = smooth ? 2 * cy - lcy : cy;
          out.quadTo(lcx, lcy, v[0] + ox, v[1] + oy);
          cx = v[0] + ox;
          cy = v[1] + oy;
          break;
        }
        case 'A': {
          bool large = false, sweep = false;
          // The flags are read as single characters, because number would take "01" as one value.
          if (!in.number(v[0]) || !in.number(v[1]) || !in.number(v[2]) || !in.flag(large) || !in.flag(sweep) ||
              !in.number(v[3]) || !in.number(v[4]))
            return bad();
          const double x = v[3] + (rel ? cx : 0), y = v[4] + (rel ? cy : 0);
          arcTo(out, cx, cy, v[0], v[1], v[2], large, sweep, x, y);
          cx = x;
          cy = y;
          break;
        }
        default:
          error = std::string("path data: unknown command '") + cmd + "'";
          return false;
      }
      // Set after each argument set, not each letter, so the second set of a repeated S mirrors
      // the control point of the first.
      previous = up == 'M' ? 'L' : up;
      first = false;
    } while (in.atNumber());
    if (up == 'M') previous = 'M';
  }
  return true;
}

}  // namespace vec
