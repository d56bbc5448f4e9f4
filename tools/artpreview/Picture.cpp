/*
 * Turns vector display objects into bitmaps, composites bitmaps onto a canvas and saves finished
 * canvases as PNGs. Art takes one of two routes: paint draws an object straight onto a canvas,
 * while rasterise first makes a cropped bitmap that the stamp functions then place. Both routes
 * end in vec::draw, which is handed the full matrix, so the object's own local matrix has to be
 * multiplied in beforehand. Failures are collected in Output, whose flag stays down once it has
 * dropped, so a run can carry on and still report at the end.
 */
#include "Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

#include "media/Png.h"
#include "vector/Draw.h"
#include "vector/Shape.h"
#include "vector/Sprite.h"

namespace artpreview {

// The smaller ratio wins, so the whole design area stays on screen: 1920x1080 has a 960x540 stage,
// giving min(0.469, 0.352) = 0.352.
double Device::fit() const { return std::min(stageWidth() / 2048, stageHeight() / 1536); }

const std::vector<Device>& devices() {
  static const std::vector<Device> list = {{1024, 768}, {1920, 1080}};
  return list;
}

Rect boundsInParent(const vec::DisplayObject& part) {
  return part.boundsUnder(part.localMatrix()).value_or(Rect{});
}

media::BitmapPtr rasterise(const vec::DisplayObject& part, double sx, double sy) {
  // The local matrix comes first, so the scale acts in the parent's space and matches what
  // boundsInParent measures.
  const Matrix placed = part.localMatrix().then(Matrix::scaling(sx, sy));
  const Rect b = part.boundsUnder(placed).value_or(Rect{});
  // Rounding the edges outwards keeps partly covered border pixels: bounds from 10.3 to 20.6 give
  // left 10 and width 11. The offset is not returned, so a caller that needs the original position
  // has to floor the bounds itself.
  const double left = std::floor(b.x), top = std::floor(b.y);
  auto pixels = std::make_shared<media::Bitmap>(std::ceil(b.right()) - left, std::ceil(b.bottom()) - top, true, 0);
  const Matrix m = placed.then(Matrix::translation(-left, -top));
  vec::draw(*pixels, part, &m, nullptr, true);
  return pixels;
}

void stamp(media::Bitmap& canvas, const media::BitmapPtr& pixels, const Matrix& matrix, double alpha) {
  // Null pixels are accepted here, so a missing part can be passed straight on from a failed
  // lookup.
  if (!pixels || alpha <= 0) return;
  vec::Bitmap image(pixels, true);
  vec::ColorTransform color;
  color.alphaMultiplier = alpha;
  vec::draw(canvas, image, &matrix, &color, true);
}

void stamp(media::Bitmap& canvas, const media::BitmapPtr& pixels, double x, double y, double sx, double sy,
           double alpha) {
  stamp(canvas, pixels, Matrix::scaling(sx, sy).then(Matrix::translation(x, y)), alpha);
}

void stampCentred(media::Bitmap& canvas, const media::BitmapPtr& pixels, double cx, double cy, double degrees,
                  double alpha) {
  // The size is read before stamp gets to do its own null check, hence this one.
  if (!pixels) return;
  // The centre has to move to the origin before the turn, or the picture would swing round its
  // top-left corner.
  const Matrix m = Matrix::translation(-pixels->width() / 2.0, -pixels->height() / 2.0)
                       .then(Matrix::rotation(degrees * M_PI / 180))
                       .then(Matrix::translation(cx, cy));
  stamp(canvas, pixels, m, alpha);
}

void paint(media::Bitmap& canvas, const vec::DisplayObject& object, const Matrix& matrix) {
  const Matrix m = object.localMatrix().then(matrix);
  vec::ColorTransform color = object.colorTransform();
  color.alphaMultiplier *= object.alpha();
  vec::draw(canvas, object, &m, &color, true);
}

void screenBlend(media::Bitmap& canvas, const media::Bitmap& layer, int x, int y) {
  // Premultiplied screen: result = a + b - a * b per channel, alpha included.
  for (int j = 0; j < layer.height(); ++j) {
    const int cy = y + j;
    if (cy < 0 || cy >= canvas.height()) continue;
    const uint32_t* src = layer.row(j);
    uint32_t* dst = canvas.row(cy);
    for (int i = 0; i < layer.width(); ++i) {
      const int cx = x + i;
      if (cx < 0 || cx >= canvas.width()) continue;
      uint32_t out = 0;
      for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t a = (src[i] >> shift) & 0xFF, b = (dst[cx] >> shift) & 0xFF;
        // Adding 127 before dividing rounds the product to nearest: a = b = 128 gives 256 - 64 =
        // 192. The result stays within 255, so no channel carries into its neighbour.
        out |= (a + b - (a * b + 127) / 255) << shift;
      }
      dst[cx] = out;
    }
  }
}

void fill(media::Bitmap& canvas, const Rect& area, uint32_t argb) {
  vec::Shape shape;
  // The top byte becomes an opacity from 0 to 1, so 0xBF gives about 0.75 and a colour written
  // without an alpha byte would be invisible.
  shape.graphics().beginFill(argb & 0xFFFFFF, (argb >> 24) / 255.0);
  shape.graphics().drawRect(area.x, area.y, area.width, area.height);
  shape.graphics().endFill();
  paint(canvas, shape);
}

void outline(media::Bitmap& canvas, const Rect& area, uint32_t argb, int thickness) {
  const double t = thickness;
  fill(canvas, {area.x, area.y, area.width, t}, argb);
  fill(canvas, {area.x, area.bottom() - t, area.width, t}, argb);
  // The side strips stop short of the top and bottom ones, so a translucent colour is not laid
  // twice at the corners. An area 100 high with thickness 2 gets sides 96 high.
  fill(canvas, {area.x, area.y + t, t, area.height - 2 * t}, argb);
  fill(canvas, {area.right() - t, area.y + t, t, area.height - 2 * t}, argb);
}

vec::TextFieldPtr caption(const std::string& text, double size, uint32_t rgb, double x, double y) {
  auto field = std::make_shared<vec::TextField>();
  field->setMultiline(true);
  field->setAutoSize(vec::TextField::AutoSize::Left);
  field->setTextFormat(vec::TextFormat{.font = "Allgemeine", .size = size, .color = rgb});
  field->setText(text);
  field->setX(x);
  field->setY(y);
  return field;
}

void label(media::Bitmap& canvas, const std::string& text, double size, uint32_t rgb, double cx, double y) {
  auto field = caption(text, size, rgb);
  // The width is known once the text is set, so the field is built at 0 and moved afterwards.
  field->setX(cx - field->fieldWidth() / 2);
  field->setY(y);
  paint(canvas, *field);
}

media::BitmapPtr glowingText(const std::string& text, double size) {
  auto field = caption(text, size, 0xF7931E);
  field->setFilters({vec::GlowFilter{.color = 0x603813, .alpha = 1, .blurX = 2, .blurY = 2, .strength = 10,
                                     .quality = 2}});
  const double room = 8;
  auto pixels = std::make_shared<media::Bitmap>(field->fieldWidth() + 2 * room, field->fieldHeight() + 2 * room,
                                                true, 0);
  vec::Sprite holder;
  holder.addChild(field);
  const Matrix m = Matrix::translation(room, room);
  vec::draw(*pixels, holder, &m, nullptr, true);
  return pixels;
}

media::BitmapPtr gameBackground(vec::Library& library, const Device& device) {
  auto canvas = std::make_shared<media::Bitmap>(device.width, device.height, false, 0xFF000000);
  const auto back = library.create("BackgoundViewAssets");
  if (!back) return canvas;
  // The scale below uses the right and bottom edges, not the width and height, because nothing
  // shifts the clip to the origin. Edges at 2048 and 1536 on 1920x1080 give a scale of 0.9375 and
  // a height of 1440, of which 360 rows are lost.
  const Rect b = back->getBounds(back.get());
  // Cover-fit from the origin: overflow falls off the right or the bottom.
  const double scale = std::max(device.width / b.right(), device.height / b.bottom());
  const Matrix m = Matrix::scaling(scale, scale);
  vec::draw(*canvas, *back, &m, nullptr, true);
  return canvas;
}

Output::Output(std::filesystem::path directory) : directory_(std::move(directory)) {
  // Missing parent directories are created too, and an existing directory is fine; a real failure
  // throws. The member is used because the argument has been moved from.
  std::filesystem::create_directories(directory_);
}

void Output::write(const std::string& stem, const media::Bitmap& picture) {
  const auto file = directory_ / (stem + ".png");
  const auto bytes = media::encodePng(picture);
  std::ofstream stream(file, std::ios::binary);
  stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // One check after the write covers a failed open, a failed write and an encoder that returned
  // nothing. The path is printed only on success.
  if (!stream || bytes.empty()) return fail("cannot write " + file.string());
  std::printf("%s\n", file.c_str());
}

void Output::fail(const std::string& why) {
  std::fprintf(stderr, "artpreview: %s\n", why.c_str());
  ok_ = false;
}

vec::MovieClipPtr make(vec::Library& library, const std::string& symbol, Output& out) {
  auto clip = library.create(symbol);
  // Callers must still test the result, as the failure is noted but null is returned.
  if (!clip) out.fail(library.error());
  return clip;
}

vec::DisplayObject* part(vec::Sprite& clip, const std::string& name, Output& out) {
  vec::DisplayObject* child = clip.getChildByName(name);
  if (!child) out.fail("no part " + name + " in " + (clip.name().empty() ? "the symbol" : clip.name()));
  return child;
}

}  // namespace artpreview
