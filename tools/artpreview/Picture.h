#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "media/Bitmap.h"
#include "vector/Bitmap.h"
#include "vector/Library.h"
#include "vector/TextField.h"

namespace artpreview {

using core::Matrix;
using core::Rect;

// A device screen and the game's scales on it.
struct Device {
  int width, height;  // device pixels
  double stageWidth() const { return width / 2; }  // logical stage, fraction dropped
  double stageHeight() const { return height / 2; }
  // fitInRatio: logical stage units per design unit.
  double fit() const;
  std::string name() const { return std::to_string(width) + "x" + std::to_string(height); }
};

// The two device sizes every layout is shown at.
const std::vector<Device>& devices();

// The part's bounds in its parent's space, which is what an atlas crops.
Rect boundsInParent(const vec::DisplayObject& part);

// The part as an atlas page holds it: its bounds in its parent at sx × sy,
// rounded out to whole pixels, drawn with smoothing.
media::BitmapPtr rasterise(const vec::DisplayObject& part, double sx, double sy);
inline media::BitmapPtr rasterise(const vec::DisplayObject& part, double scale) {
  return rasterise(part, scale, scale);
}

// Draws the pixels under the matrix, smoothed, at the given opacity.
void stamp(media::Bitmap& canvas, const media::BitmapPtr& pixels, const Matrix& matrix, double alpha = 1);
// Draws the pixels with their top-left at (x, y), scaled by sx × sy.
void stamp(media::Bitmap& canvas, const media::BitmapPtr& pixels, double x, double y, double sx = 1,
           double sy = 1, double alpha = 1);
// Draws the pixels centred on (cx, cy), turned clockwise by degrees.
void stampCentred(media::Bitmap& canvas, const media::BitmapPtr& pixels, double cx, double cy, double degrees,
                  double alpha = 1);
// Draws a display object in its parent's space under `matrix`.
void paint(media::Bitmap& canvas, const vec::DisplayObject& object, const Matrix& matrix = {});
// Composites the layer at (x, y) with the screen blend mode.
void screenBlend(media::Bitmap& canvas, const media::Bitmap& layer, int x, int y);
void fill(media::Bitmap& canvas, const Rect& area, uint32_t argb);
void outline(media::Bitmap& canvas, const Rect& area, uint32_t argb, int thickness);

// A line of text in the embedded face, its box's top-left at (x, y).
vec::TextFieldPtr caption(const std::string& text, double size, uint32_t rgb, double x = 0, double y = 0);
// Draws a text centred horizontally on cx with its box's top at y.
void label(media::Bitmap& canvas, const std::string& text, double size, uint32_t rgb, double cx, double y);

// A caption as the game's text textures look: orange face, brown glow, at
// `size` pixels, with room round it for the glow.
media::BitmapPtr glowingText(const std::string& text, double size);

// The game's background picture over a whole device screen: the clip
// cover-fitted from the top-left corner, as the root shows it.
media::BitmapPtr gameBackground(vec::Library& library, const Device& device);

// Writes pictures into one directory and remembers what went wrong.
class Output {
 public:
  explicit Output(std::filesystem::path directory);
  void write(const std::string& stem, const media::Bitmap& picture);
  // Notes a failure (a missing symbol or part) without stopping the run.
  void fail(const std::string& why);
  bool ok() const { return ok_; }

 private:
  std::filesystem::path directory_;
  bool ok_ = true;
};

// The symbol, or a noted failure and null.
vec::MovieClipPtr make(vec::Library& library, const std::string& symbol, Output& out);
// The named child, or a noted failure and null.
vec::DisplayObject* part(vec::Sprite& clip, const std::string& name, Output& out);

}  // namespace artpreview
