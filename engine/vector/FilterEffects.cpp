#include "vector/FilterEffects.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

namespace vec {
namespace {

// A box of width b covers b/2 pixels on each side of the centre.
int boxRadius(double boxWidth) {
  if (!(boxWidth > 1)) return 0;
  return static_cast<int>(std::min(boxWidth, 2048.0) / 2);
}

int passes(int quality) { return std::clamp(quality, 0, 15); }

// Running-sum box blur of byte channels. `Channels` interleaved bytes per
// pixel, each blurred on its own; zero is assumed outside the image.
template <int Channels>
class BoxBlur {
 public:
  BoxBlur(uint8_t* data, int width, int height, int strideBytes)
      : data_(data), width_(width), height_(height), stride_(strideBytes) {}

  void run(int radiusX, int radiusY, int passCount) {
    for (int p = 0; p < passCount; ++p) {
      if (radiusX > 0) horizontal(radiusX);
      if (radiusY > 0) vertical(radiusY);
    }
  }

 private:
  // sum / (2r + 1) rounded, in 32 bits: sum <= 255 (2r + 1) keeps it in range.
  static uint32_t reciprocal(int radius) { return (1u << 24) / static_cast<uint32_t>(2 * radius + 1); }
  static uint8_t scaled(uint32_t sum, uint32_t recip) { return static_cast<uint8_t>((sum * recip + (1u << 23)) >> 24); }

  void horizontal(int r) {
    const uint32_t recip = reciprocal(r);
    const int n = width_;
    line_.resize(static_cast<std::size_t>(n) * Channels);
    for (int y = 0; y < height_; ++y) {
      uint8_t* out = data_ + static_cast<long>(y) * stride_;
      std::memcpy(line_.data(), out, line_.size());
      const uint8_t* in = line_.data();
      uint32_t sum[Channels] = {};
      for (int i = 0; i <= r && i < n; ++i)
        for (int c = 0; c < Channels; ++c) sum[c] += in[i * Channels + c];
      for (int x = 0; x < n; ++x) {
        for (int c = 0; c < Channels; ++c) out[x * Channels + c] = scaled(sum[c], recip);
        const int add = x + r + 1, drop = x - r;
        if (add < n)
          for (int c = 0; c < Channels; ++c) sum[c] += in[add * Channels + c];
        if (drop >= 0)
          for (int c = 0; c < Channels; ++c) sum[c] -= in[drop * Channels + c];
      }
    }
  }

  // Row by row with one running sum per byte column, so memory is read in
  // order. The original rows that the window still has to drop are kept in
  // a ring of r + 1 rows, since the output overwrites them.
  void vertical(int r) {
    const uint32_t recip = reciprocal(r);
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * Channels;
    const auto row = [&](int y) { return data_ + static_cast<long>(y) * stride_; };
    sums_.assign(rowBytes, 0);
    ring_.resize(rowBytes * static_cast<std::size_t>(r + 1));
    for (int y = 0; y <= r && y < height_; ++y) {
      const uint8_t* in = row(y);
      for (std::size_t i = 0; i < rowBytes; ++i) sums_[i] += in[i];
    }
    uint32_t* sums = sums_.data();
    for (int y = 0; y < height_; ++y) {
      uint8_t* out = row(y);
      uint8_t* saved = ring_.data() + rowBytes * static_cast<std::size_t>(y % (r + 1));
      std::memcpy(saved, out, rowBytes);
      for (std::size_t i = 0; i < rowBytes; ++i) out[i] = scaled(sums[i], recip);
      if (y + r + 1 < height_) {
        const uint8_t* in = row(y + r + 1);
        for (std::size_t i = 0; i < rowBytes; ++i) sums[i] += in[i];
      }
      if (y - r >= 0) {
        const uint8_t* old = ring_.data() + rowBytes * static_cast<std::size_t>((y - r) % (r + 1));
        for (std::size_t i = 0; i < rowBytes; ++i) sums[i] -= old[i];
      }
    }
  }

  uint8_t* data_;
  int width_, height_, stride_;
  std::vector<uint8_t> line_;
  std::vector<uint8_t> ring_;
  std::vector<uint32_t> sums_;
};

// Whether every pixel is black or clear, as a shadow's shape is: then only
// its alpha has anything to blur.
bool onlyAlpha(const PixelView& px) {
  for (int y = 0; y < px.height; ++y) {
    const uint32_t* row = px.row(y);
    for (int x = 0; x < px.width; ++x)
      if (row[x] & 0x00FFFFFF) return false;
  }
  return true;
}

void blur(const BlurFilter& b, const PixelView& px) {
  const int rx = boxRadius(b.blurX), ry = boxRadius(b.blurY), n = passes(b.quality);
  if (!onlyAlpha(px)) {
    BoxBlur<4>(reinterpret_cast<uint8_t*>(px.data), px.width, px.height, px.strideBytes).run(rx, ry, n);
    return;
  }
  // A quarter of the work, the same bytes: blurring the colour's zeros gives zeros.
  std::vector<uint8_t> plane(static_cast<std::size_t>(px.width) * px.height);
  for (int y = 0; y < px.height; ++y) {
    const uint32_t* row = px.row(y);
    uint8_t* alpha = plane.data() + static_cast<std::size_t>(y) * px.width;
    for (int x = 0; x < px.width; ++x) alpha[x] = static_cast<uint8_t>(row[x] >> 24);
  }
  BoxBlur<1>(plane.data(), px.width, px.height, px.width).run(rx, ry, n);
  for (int y = 0; y < px.height; ++y) {
    uint32_t* row = px.row(y);
    const uint8_t* alpha = plane.data() + static_cast<std::size_t>(y) * px.width;
    for (int x = 0; x < px.width; ++x) row[x] = static_cast<uint32_t>(alpha[x]) << 24;
  }
}

struct Halo {
  uint32_t color;
  double alpha, blurX, blurY, strength;
  int quality;
  bool inner, knockout, hideObject;
  int dx, dy;
};

// Glow and drop shadow: a tinted, blurred copy of the alpha, offset, drawn
// beneath the object (outer) or inside it on top (inner).
void applyHalo(const Halo& h, const PixelView& px) {
  const int w = px.width, hgt = px.height;
  std::vector<uint8_t> plane(static_cast<std::size_t>(w) * hgt, h.inner ? 255 : 0);
  for (int y = 0; y < hgt; ++y) {
    const int sy = y - h.dy;
    if (sy < 0 || sy >= hgt) continue;
    const uint32_t* src = px.row(sy);
    uint8_t* dst = plane.data() + static_cast<std::size_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      const int sx = x - h.dx;
      if (sx < 0 || sx >= w) continue;
      const uint8_t a = static_cast<uint8_t>(src[sx] >> 24);
      dst[x] = h.inner ? static_cast<uint8_t>(255 - a) : a;
    }
  }
  BoxBlur<1>(plane.data(), w, hgt, w).run(boxRadius(h.blurX), boxRadius(h.blurY), passes(h.quality));

  // Lookup from blurred alpha to the halo's premultiplied pixel.
  const double amount = std::clamp(h.alpha, 0.0, 1.0);
  const double red = ((h.color >> 16) & 0xFF) / 255.0, green = ((h.color >> 8) & 0xFF) / 255.0,
               blue = (h.color & 0xFF) / 255.0;
  uint32_t halo[256];
  for (int v = 0; v < 256; ++v) {
    const double a = std::min(1.0, v / 255.0 * std::max(0.0, h.strength)) * amount;
    const auto ch = [&](double c) { return static_cast<uint32_t>(c * a * 255.0 + 0.5); };
    halo[v] = ch(1.0) << 24 | ch(red) << 16 | ch(green) << 8 | ch(blue);
  }

  const auto scale = [](uint32_t p, uint32_t by) {  // p * by / 255 per channel
    uint32_t rb = (p & 0x00FF00FF) * by + 0x00800080;
    rb = ((rb + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    uint32_t ag = ((p >> 8) & 0x00FF00FF) * by + 0x00800080;
    ag = (ag + ((ag >> 8) & 0x00FF00FF)) & 0xFF00FF00;
    return rb | ag;
  };

  for (int y = 0; y < hgt; ++y) {
    uint32_t* row = px.row(y);
    const uint8_t* g = plane.data() + static_cast<std::size_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      const uint32_t src = row[x];
      const uint32_t srcA = src >> 24;
      uint32_t glow = halo[g[x]];
      if (h.inner) {
        glow = scale(glow, srcA);  // only inside the object
        row[x] = h.knockout ? glow : glow + scale(src, 255 - (glow >> 24));
      } else if (h.knockout) {
        row[x] = scale(glow, 255 - srcA);
      } else if (h.hideObject) {
        row[x] = glow;
      } else {
        row[x] = src + scale(glow, 255 - srcA);
      }
    }
  }
}

FilterReach reachOf(double blurX, double blurY, int quality, int dx, int dy) {
  const int rx = boxRadius(blurX) * passes(quality), ry = boxRadius(blurY) * passes(quality);
  return {rx + std::max(0, -dx), ry + std::max(0, -dy), rx + std::max(0, dx), ry + std::max(0, dy)};
}

std::pair<int, int> offset(const DropShadowFilter& f) {
  const double rad = f.angle * std::numbers::pi / 180.0;
  return {static_cast<int>(std::lround(f.distance * std::cos(rad))),
          static_cast<int>(std::lround(f.distance * std::sin(rad)))};
}

}  // namespace

FilterReach filterReach(const Filter& filter) {
  if (const auto* b = std::get_if<BlurFilter>(&filter)) return reachOf(b->blurX, b->blurY, b->quality, 0, 0);
  if (const auto* g = std::get_if<GlowFilter>(&filter))
    return g->inner ? FilterReach{} : reachOf(g->blurX, g->blurY, g->quality, 0, 0);
  const auto& s = std::get<DropShadowFilter>(filter);
  if (s.inner) return {};
  const auto [dx, dy] = offset(s);
  return reachOf(s.blurX, s.blurY, s.quality, dx, dy);
}

void applyFilter(const Filter& filter, const PixelView& pixels) {
  if (pixels.width <= 0 || pixels.height <= 0) return;
  if (const auto* b = std::get_if<BlurFilter>(&filter)) {
    blur(*b, pixels);
  } else if (const auto* g = std::get_if<GlowFilter>(&filter)) {
    applyHalo({g->color, g->alpha, g->blurX, g->blurY, g->strength, g->quality, g->inner, g->knockout, false, 0, 0},
              pixels);
  } else {
    const auto& s = std::get<DropShadowFilter>(filter);
    const auto [dx, dy] = offset(s);
    applyHalo({s.color, s.alpha, s.blurX, s.blurY, s.strength, s.quality, s.inner, s.knockout, s.hideObject, dx, dy},
              pixels);
  }
}

}  // namespace vec
