/*
 * Turns SVG attribute text into numbers, RGB colours, matrices and style pairs. The numeric
 * parsers share one scanner, readNumber, which moves a position through the text, so single
 * numbers, lists and rgb() components follow the same syntax; transform arguments reach it through
 * parseSvgNumberList. A value that breaks its syntax yields no result at all, not the part read so
 * far, whereas parseSvgStyle passes over unusable declarations and keeps the rest. Nothing is
 * stored between calls.
 */
#include "vector/SvgValues.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>

namespace vec {
namespace {

// The cast matters because std::isspace is undefined for negative values, which bytes above 127
// become where char is signed.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Reads one number at pos, skipping separators before it.
bool readNumber(std::string_view s, std::size_t& pos, double& v) {
  while (pos < s.size() && (isSpace(s[pos]) || s[pos] == ',')) ++pos;
  // std::from_chars takes neither leading blanks nor a plus sign, so both are stepped over by
  // hand.
  std::size_t start = pos;
  if (start < s.size() && s[start] == '+') ++start;
  const auto r = std::from_chars(s.data() + start, s.data() + s.size(), v);
  // The error test comes first because v stays unset when nothing was parsed. The finite test is
  // needed since from_chars also reads "inf" and "nan".
  if (r.ec != std::errc() || !std::isfinite(v)) return false;
  pos = static_cast<std::size_t>(r.ptr - s.data());
  return true;
}

struct NamedColor {
  const char* name;
  uint32_t rgb;
};

// Names must be lower case here, because parseSvgColor lowers its input before comparing.
constexpr NamedColor kNamed[] = {
    {"black", 0x000000},  {"white", 0xFFFFFF},   {"red", 0xFF0000},    {"green", 0x008000},
    {"blue", 0x0000FF},   {"yellow", 0xFFFF00},  {"cyan", 0x00FFFF},   {"aqua", 0x00FFFF},
    {"magenta", 0xFF00FF}, {"fuchsia", 0xFF00FF}, {"gray", 0x808080},  {"grey", 0x808080},
    {"silver", 0xC0C0C0}, {"maroon", 0x800000},  {"olive", 0x808000},  {"lime", 0x00FF00},
    {"teal", 0x008080},   {"navy", 0x000080},    {"purple", 0x800080}, {"orange", 0xFFA500},
    {"brown", 0xA52A2A},  {"pink", 0xFFC0CB},    {"gold", 0xFFD700},   {"beige", 0xF5F5DC},
    {"ivory", 0xFFFFF0},  {"khaki", 0xF0E68C},   {"tan", 0xD2B48C},    {"wheat", 0xF5DEB3},
    {"skyblue", 0x87CEEB}, {"darkgreen", 0x006400}, {"lightgray", 0xD3D3D3}, {"darkgray", 0xA9A9A9},
};

}  // namespace

// The result is a view into the caller's characters, valid only as long as they are.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

std::optional<double> parseSvgNumber(std::string_view s) {
  s = trimmed(s);
  // The unit must touch the number: "12px" gives 12, while "12 px" leaves a blank that fails the
  // end check below.
  if (s.size() > 2 && s.substr(s.size() - 2) == "px") s.remove_suffix(2);
  std::size_t pos = 0;
  double v;
  if (!readNumber(s, pos, v) || pos != s.size()) return std::nullopt;
  return v;
}

// Numbers need no separator where the next one cannot continue the last: "10-5" gives 10 and -5.
// Blank input gives an empty list, not a failure, so callers check the count they need.
std::optional<std::vector<double>> parseSvgNumberList(std::string_view s) {
  std::vector<double> out;
  std::size_t pos = 0;
  while (true) {
    while (pos < s.size() && (isSpace(s[pos]) || s[pos] == ',')) ++pos;
    if (pos >= s.size()) break;
    double v;
    if (!readNumber(s, pos, v)) return std::nullopt;
    out.push_back(v);
  }
  return out;
}

std::optional<uint32_t> parseSvgColor(std::string_view s) {
  s = trimmed(s);
  if (s.empty()) return std::nullopt;
  if (s[0] == '#') {
    const std::string_view hex = s.substr(1);
    // from_chars would stop quietly at the first bad digit, so every character is checked
    // beforehand.
    if (!std::all_of(hex.begin(), hex.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
      return std::nullopt;
    uint32_t v = 0;
    std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
    if (hex.size() == 6) return v;
    // Each short digit is doubled: #1af becomes 0x11AAFF, as 0xA * 0x1100 is 0xAA00.
    if (hex.size() == 3)
      return ((v >> 8) & 0xF) * 0x110000 + ((v >> 4) & 0xF) * 0x1100 + (v & 0xF) * 0x11;
    return std::nullopt;
  }
  // "rgb(" alone ends in an opening bracket and fails this test, so at least five characters
  // remain and the length below cannot wrap around.
  if (s.substr(0, 4) == "rgb(" && s.back() == ')') {
    std::string_view inner = s.substr(4, s.size() - 5);
    uint32_t rgb = 0;
    std::size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
      double v;
      if (!readNumber(inner, pos, v)) return std::nullopt;
      while (pos < inner.size() && isSpace(inner[pos])) ++pos;
      if (pos < inner.size() && inner[pos] == '%') {
        v = v * 255.0 / 100.0;
        ++pos;
      }
      // Components are rounded, then clamped to a byte: 50% is 127.5 and becomes 128, and 300
      // becomes 255. Red is shifted in first and ends up in the high byte.
      rgb = rgb << 8 | static_cast<uint32_t>(std::clamp(std::lround(v), 0L, 255L));
    }
    if (!trimmed(inner.substr(pos)).empty()) return std::nullopt;
    return rgb;
  }
  std::string lower(s);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
  for (const auto& n : kNamed)
    if (lower == n.name) return n.rgb;
  return std::nullopt;
}

// Each new function is put before the result so far: "translate(10,0) scale(2)" takes x = 1 to 2
// and then to 12. Empty text gives the untouched initial matrix; an unknown name or wrong argument
// count rejects the whole list.
std::optional<core::Matrix> parseSvgTransform(std::string_view s) {
  core::Matrix result;
  std::size_t pos = 0;
  while (true) {
    while (pos < s.size() && (isSpace(s[pos]) || s[pos] == ',')) ++pos;
    if (pos >= s.size()) break;
    const std::size_t open = s.find('(', pos);
    if (open == std::string_view::npos) return std::nullopt;
    const std::string_view name = trimmed(s.substr(pos, open - pos));
    const std::size_t close = s.find(')', open);
    if (close == std::string_view::npos) return std::nullopt;
    const auto args = parseSvgNumberList(s.substr(open + 1, close - open - 1));
    if (!args) return std::nullopt;
    const auto& a = *args;
    const auto n = a.size();
    core::Matrix m;
    const double deg = std::numbers::pi / 180.0;
    if (name == "matrix" && n == 6) m = {a[0], a[1], a[2], a[3], a[4], a[5]};
    else if (name == "translate" && (n == 1 || n == 2)) m = core::Matrix::translation(a[0], n == 2 ? a[1] : 0);
    else if (name == "scale" && (n == 1 || n == 2)) m = core::Matrix::scaling(a[0], n == 2 ? a[1] : a[0]);
    else if (name == "rotate" && n == 1) m = core::Matrix::rotation(a[0] * deg);
    else if (name == "rotate" && n == 3)
      m = core::Matrix::translation(-a[1], -a[2])
              .then(core::Matrix::rotation(a[0] * deg))
              .then(core::Matrix::translation(a[1], a[2]));
    else if (name == "skewX" && n == 1) m = {1, 0, std::tan(a[0] * deg), 1, 0, 0};
    else if (name == "skewY" && n == 1) m = {1, std::tan(a[0] * deg), 0, 1, 0, 0};
    else return std::nullopt;
    // Written left to right, applied right to left.
    result = m.then(result);
    pos = close + 1;
  }
  return result;
}

std::vector<std::pair<std::string, std::string>> parseSvgStyle(std::string_view s) {
  std::vector<std::pair<std::string, std::string>> out;
  std::size_t pos = 0;
  while (pos < s.size()) {
    std::size_t end = s.find(';', pos);
    if (end == std::string_view::npos) end = s.size();
    const std::string_view decl = s.substr(pos, end - pos);
    const std::size_t colon = decl.find(':');
    if (colon != std::string_view::npos) {
      const auto key = trimmed(decl.substr(0, colon));
      // Only the first colon divides, so later ones stay in the value. Repeated keys are all kept,
      // leaving the caller to decide which wins.
      const auto value = trimmed(decl.substr(colon + 1));
      if (!key.empty()) out.emplace_back(std::string(key), std::string(value));
    }
    pos = end + 1;
  }
  return out;
}

}  // namespace vec
