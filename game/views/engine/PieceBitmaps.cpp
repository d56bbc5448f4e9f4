#include "game/views/engine/PieceBitmaps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "game/utils/Cloner.h"
#include "game/views/engine/PuzzleDraggingItem.h"
#include "game/views/engine/PuzzlePiece.h"
#include "media/VisibleBounds.h"
#include "vector/Bitmap.h"
#include "vector/Sprite.h"

namespace game {

namespace {

constexpr double kShadowBlurShare = 1.0 / 45;
constexpr int kShadowBlurQuality = 3;
constexpr double kShadowSpace = PuzzleDraggingItem::IMAGE_MARGIN + PuzzleDraggingItem::shadowExtraSpace;
constexpr double kGlowSpace = PuzzleDraggingItem::IMAGE_MARGIN + PuzzleDraggingItem::glowExtraSpace;
const vec::GlowFilter kGlow{.color = 0x0099CC, .alpha = 1, .blurX = 40, .blurY = 40, .strength = 2, .quality = 2,
                            .inner = false, .knockout = true};

// Two neighbours lying home each cover the pixels of their joint only in
// part, and drawn scaled and filtered the backdrop shows through as a seam.
// So each image reaches one pixel past its outline: its coverage grows by the
// largest of each pixel's neighbours, and the colour there is the picture's
// own, from `plain`, the same part of the picture drawn without the outline.
void bleedOnePixel(media::Bitmap& image, const media::Bitmap& plain) {
  const int w = image.width(), h = image.height();
  const auto at = [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; };
  // The largest coverage over each pixel's 3 x 3 neighbourhood, a row pass then a column pass.
  std::vector<uint8_t> across(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = image.row(y);
    for (int x = 0; x < w; ++x) {
      uint32_t a = row[x] >> 24;
      if (x > 0) a = std::max(a, row[x - 1] >> 24);
      if (x + 1 < w) a = std::max(a, row[x + 1] >> 24);
      across[at(x, y)] = static_cast<uint8_t>(a);
    }
  }
  for (int y = 0; y < h; ++y) {
    uint32_t* out = image.row(y);
    const uint32_t* colour = plain.row(y);
    for (int x = 0; x < w; ++x) {
      uint32_t a = across[at(x, y)];
      if (y > 0) a = std::max<uint32_t>(a, across[at(x, y - 1)]);
      if (y + 1 < h) a = std::max<uint32_t>(a, across[at(x, y + 1)]);
      if (a == 0 || (out[x] >> 24) == a) continue;
      const uint32_t c = colour[x];
      auto channel = [&](int shift) { return (((c >> shift) & 0xFF) * a / 255) << shift; };
      out[x] = (a << 24) | channel(16) | channel(8) | channel(0);
    }
  }
}

// Drawn at its share smoothed on transparent black, as the atlas would draw
// the whole; then only the visible pixels are kept.
StoredBitmap store(const media::BitmapPtr& rendered, double share) {
  auto shown = std::make_shared<vec::Bitmap>(rendered, true);
  shown->setScaleX(share);
  shown->setScaleY(share);
  vec::Sprite holder;
  holder.addChild(shown);
  StoredBitmap stored;
  stored.place.width = std::max(1, static_cast<int>(std::ceil(rendered->width() * share)));
  stored.place.height = std::max(1, static_cast<int>(std::ceil(rendered->height() * share)));
  const media::BitmapPtr whole =
      Cloner::cloneBitmap3(holder, true, 0, true, stored.place.width, stored.place.height);
  const core::Rect kept = media::visibleBounds(*whole).value_or(core::Rect{0, 0, 1, 1});
  stored.place.x = static_cast<int>(kept.x);
  stored.place.y = static_cast<int>(kept.y);
  stored.pixels = std::make_shared<media::Bitmap>(kept.width, kept.height, true, 0);
  stored.pixels->copyPixels(*whole, kept, {0, 0});
  return stored;
}

}  // namespace

PieceBitmaps PieceBitmaps::render(const PuzzleConfig& c, const media::BitmapPtr& picture, double f,
                                  double pictureScale) {
  const double w = c.instanceWidth;
  const double h = c.instanceHeight;
  const double b = c.bumperWidth;
  const double m = PuzzleDraggingItem::IMAGE_MARGIN * b;

  const std::shared_ptr<PuzzlePiece> outline = PuzzleDraggingItem::outlineOf(c);
  auto work = std::make_shared<vec::Sprite>();
  auto shown = std::make_shared<vec::Bitmap>(picture, true);
  shown->setScaleX(1 / pictureScale);
  shown->setScaleY(1 / pictureScale);
  work->addChild(shown);
  work->addChild(outline);
  shown->setMask(outline);
  outline->setX(m);
  outline->setY(m);
  shown->setX(m - c.regularWidth * c.xPos);
  shown->setY(m - c.regularHeight * c.yPos);
  work->setScaleX(f);
  work->setScaleY(f);
  vec::Sprite drawn;
  drawn.addChild(work);

  PieceBitmaps bitmaps;
  {
    // Whole-size bitmaps, gone before the halos are drawn: every core renders a piece at once.
    const double imageWidth = (w + 2 * m) * f;
    const double imageHeight = (h + 2 * m) * f;
    const media::BitmapPtr image = Cloner::cloneBitmap3(drawn, true, 0xFFFFFF, true, imageWidth, imageHeight);
    shown->setMask(nullptr);
    outline->setVisible(false);
    const media::BitmapPtr plain = Cloner::cloneBitmap3(drawn, true, 0xFFFFFF, true, imageWidth, imageHeight);
    outline->setVisible(true);
    bleedOnePixel(*image, *plain);
    bitmaps.image = store(image, PuzzleDraggingItem::IMAGE_STORED_SCALE);
  }

  work->removeChild(shown.get());

  const double shadowShift = PuzzleDraggingItem::shadowExtraSpace * b;
  outline->setFilters({vec::BlurFilter{w * kShadowBlurShare, h * kShadowBlurShare, kShadowBlurQuality}});
  outline->setX(m + shadowShift);
  outline->setY(m + shadowShift);
  bitmaps.shadow = store(
      Cloner::cloneBitmap3(drawn, true, 0xFFFFFF, true, (w + 2 * kShadowSpace * b) * f, (h + 2 * kShadowSpace * b) * f),
      PuzzleDraggingItem::HALO_STORED_SCALE);

  const double glowShift = PuzzleDraggingItem::glowExtraSpace * b;
  outline->setFilters({kGlow});
  outline->setX(m + glowShift);
  outline->setY(m + glowShift);
  bitmaps.glow = store(
      Cloner::cloneBitmap3(drawn, true, 0xFFFFFF, true, (w + 2 * kGlowSpace * b) * f, (h + 2 * kGlowSpace * b) * f),
      PuzzleDraggingItem::HALO_STORED_SCALE);
  return bitmaps;
}

std::size_t PieceBitmaps::renderBytes(const PuzzleConfig& c, double f) {
  constexpr double kGlowBitmaps = 4;
  const double space = 2 * kGlowSpace * c.bumperWidth;
  return static_cast<std::size_t>(kGlowBitmaps * 4 * std::ceil((c.instanceWidth + space) * f) *
                                  std::ceil((c.instanceHeight + space) * f));
}

}  // namespace game
