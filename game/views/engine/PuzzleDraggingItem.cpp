#include "game/views/engine/PuzzleDraggingItem.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "core/Loop.h"
#include "game/assets/AssetsManager.h"
#include "game/drawing/GpuRotateTools.h"
#include "game/utils/Cloner.h"
#include "game/views/engine/PuzzlePiece.h"
#include "vector/Sprite.h"

namespace game {

namespace {

constexpr double kShadowBlurShare = 1.0 / 45;
constexpr int kShadowBlurQuality = 3;
constexpr double kShadowSpace = PuzzleDraggingItem::IMAGE_MARGIN + PuzzleDraggingItem::shadowExtraSpace;
constexpr double kGlowSpace = PuzzleDraggingItem::IMAGE_MARGIN + PuzzleDraggingItem::glowExtraSpace;
const vec::GlowFilter kGlow{.color = 0x0099CC, .alpha = 1, .blurX = 40, .blurY = 40, .strength = 2, .quality = 2,
                            .inner = false, .knockout = true};

double fit() { return AssetsManager::fitInRatio; }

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

vec::BitmapPtr namedBitmap(media::BitmapPtr data, const std::string& name, double scale) {
  auto bitmap = std::make_shared<vec::Bitmap>(std::move(data), true);
  bitmap->setName(name);
  bitmap->setScaleX(scale);
  bitmap->setScaleY(scale);
  return bitmap;
}

}  // namespace

PuzzleDraggingItem::PuzzleDraggingItem(PuzzleConfigPtr config, const media::BitmapPtr& picture, std::string name)
    : pieceProperties(std::move(config)) {
  setName(std::move(name));
  renderBitmaps(picture);
  const double m = marginOnStage();
  setX(pieceProperties->x - m);
  setY(pieceProperties->y - m);
  pieceProperties->toBeRightX -= m;
  pieceProperties->toBeRightY -= m;
}

PuzzleDraggingItem::~PuzzleDraggingItem() {
  for (core::TimerId id : disableTimers_) {
    if (core::Loop::exists()) core::clearTimeout(id);
  }
}

double PuzzleDraggingItem::marginOnStage() const { return IMAGE_MARGIN * pieceProperties->bumperWidth * fit(); }

core::Point PuzzleDraggingItem::bodyCentre() const {
  const double m = IMAGE_MARGIN * pieceProperties->bumperWidth;
  return {(pieceProperties->instanceWidth / 2 + m) * fit(), (pieceProperties->instanceHeight / 2 + m) * fit()};
}

std::shared_ptr<PuzzlePiece> PuzzleDraggingItem::outlineOf(const PuzzleConfig& c) {
  auto outline = std::make_shared<PuzzlePiece>();
  outline->setPuzzleWidth(c.instanceWidth);
  outline->setPuzzleHeight(c.instanceHeight);
  outline->setRadius(c.radius);
  outline->setBumperWidth(c.bumperWidth);
  outline->setBumperAngles(c.bumperAngles);
  outline->setBumpersPolarity(c.bumpersPolarity);
  outline->setBumpers(c.bumpers);
  outline->drawSolid();
  return outline;
}

void PuzzleDraggingItem::renderBitmaps(const media::BitmapPtr& picture) {
  const PuzzleConfig& c = *pieceProperties;
  const double f = fit();
  const double w = c.instanceWidth;
  const double h = c.instanceHeight;
  const double b = c.bumperWidth;
  const double m = IMAGE_MARGIN * b;

  const std::shared_ptr<PuzzlePiece> outline = outlineOf(c);
  auto work = std::make_shared<vec::Sprite>();
  auto shown = std::make_shared<vec::Bitmap>(picture, true);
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

  const double imageWidth = (w + 2 * m) * f;
  const double imageHeight = (h + 2 * m) * f;
  media::BitmapPtr image = Cloner::cloneBitmap3(drawn, true, 0xFFFFFF, true, imageWidth, imageHeight);
  shown->setMask(nullptr);
  outline->setVisible(false);
  const media::BitmapPtr plain = Cloner::cloneBitmap3(drawn, true, 0xFFFFFF, true, imageWidth, imageHeight);
  outline->setVisible(true);
  bleedOnePixel(*image, *plain);
  bitmapReference = namedBitmap(std::move(image), name(), IMAGE_STORED_SCALE);

  work->removeChild(shown.get());

  outline->setFilters({vec::BlurFilter{w * kShadowBlurShare, h * kShadowBlurShare, kShadowBlurQuality}});
  outline->setX(m + shadowExtraSpace * b);
  outline->setY(m + shadowExtraSpace * b);
  shadowReference = namedBitmap(
      Cloner::cloneBitmap3(drawn, true, 0xFFFFFF, true, (w + 2 * kShadowSpace * b) * f, (h + 2 * kShadowSpace * b) * f),
      name() + "shadow", HALO_STORED_SCALE);
  outline->setX(m);
  outline->setY(m);

  outline->setFilters({kGlow});
  outline->setX(m + glowExtraSpace * b);
  outline->setY(m + glowExtraSpace * b);
  glowReference = namedBitmap(
      Cloner::cloneBitmap3(drawn, true, 0xFFFFFF, true, (w + 2 * kGlowSpace * b) * f, (h + 2 * kGlowSpace * b) * f),
      name() + "glow", HALO_STORED_SCALE);
}

void PuzzleDraggingItem::finalise() {
  AssetsManager& registry = AssetsManager::getInstance();
  const double f = fit();
  const double s = shadowExtraSpace * pieceProperties->bumperWidth * f;

  item = std::make_shared<gpu::Sprite>();
  imageHolder_ = std::make_shared<gpu::Sprite>();
  shadowImage = std::make_shared<gpu::Image>(registry.getTexture(name() + "shadow"));
  shadowImage->setAlpha(SHADOW_ALPHA);
  shadowImage->setX(SHADOW_DROP * f - s);
  shadowImage->setY(SHADOW_DROP * f - s);
  item->addChild(shadowImage);
  glowImage = std::make_shared<gpu::Image>(registry.getTexture(name() + "glow"));
  auto image = std::make_shared<gpu::Image>(registry.getTexture(name()));
  image->setScale(1 / IMAGE_STORED_SCALE);
  item->addChild(image);
  addChild(item);
  addChild(imageHolder_);
  shadowImage->setScale(HALO_SHOWN_SCALE);
  glowImage->setScale(HALO_SHOWN_SCALE);

  currentAngle_ = animatedRotation_ = pieceProperties->rotation + 360;
  const core::Point c = bodyCentre();
  imageHolder_->setX(c.x);
  imageHolder_->setY(c.y);
  turnItem();
}

void PuzzleDraggingItem::turnItem() {
  if (!item) return;
  const core::Point c = bodyCentre();
  GpuRotateTools::advancedRotation(*item, currentAngle_, 0, 0, c.x, c.y);
}

void PuzzleDraggingItem::setAnimatedRotation(double degrees) {
  animatedRotation_ = degrees;
  if (destroyed_) return;
  addFrameListener(this, [this] { turnStep(); });
  rotating = true;
  rotateAlmostFinished = false;
}

void PuzzleDraggingItem::turnStep() {
  // A listener of the signal below may drop the engine's hold on this piece.
  const auto keep = shared_from_this();
  bool ended = false;
  if (currentAngle_ < animatedRotation_) {
    currentAngle_ += TURN_STEP;
    if (currentAngle_ >= animatedRotation_) ended = true;
  } else {
    currentAngle_ -= TURN_STEP;
    if (currentAngle_ <= animatedRotation_) ended = true;
  }
  if (ended) {
    currentAngle_ = animatedRotation_;
    rotating = false;
    removeFrameListener(this);
  }
  if (shadowImage && item && shadowImage->parent() == item.get()) {
    const double f = fit();
    const double s = shadowExtraSpace * pieceProperties->bumperWidth * f;
    const core::Point at = getRotatedRectPoint(-currentAngle_, {SHADOW_DROP * f - s, SHADOW_DROP * f - s}, {-s, -s});
    shadowImage->setX(at.x);
    shadowImage->setY(at.y);
  }
  if (std::fabs(std::fmod(currentAngle_, 360)) < UPRIGHT_WINDOW) {
    rotateAlmostFinished = true;
    if (!preventNextRotateEvent) onRotateAlmostComplete.dispatch(this);
    if (destroyed_) return;
  }
  turnItem();
  if (ended) preventNextRotateEvent = false;
}

void PuzzleDraggingItem::setCurrentRotation(double degrees) {
  currentAngle_ = animatedRotation_ = degrees + 360;
  turnItem();
}

void PuzzleDraggingItem::anulateRotation() {
  const double r = std::fmod(animatedRotation_, 360);
  if (r == 0) {
    if (!rotateAlmostFinished) preventNextRotateEvent = true;
    return;
  }
  setAnimatedRotation(r > 180 ? animatedRotation_ + 360 - r : animatedRotation_ - r);
}

void PuzzleDraggingItem::temporaryDisable(double milliseconds) {
  enabled = false;
  std::weak_ptr<gpu::DisplayObject> self = weak_from_this();
  disableTimers_.push_back(core::setTimeout(
      [self, this] {
        if (self.expired() || destroyed_) return;
        enabled = true;
      },
      milliseconds));
}

void PuzzleDraggingItem::breakPiece() {
  if (snapLeft) snapLeft->snapRight = nullptr;
  snapLeft = nullptr;
  if (snapRight) snapRight->snapLeft = nullptr;
  snapRight = nullptr;
  if (snapTop) snapTop->snapBottom = nullptr;
  snapTop = nullptr;
  if (snapBottom) snapBottom->snapTop = nullptr;
  snapBottom = nullptr;
}

void PuzzleDraggingItem::applySnap() {
  if (snapApplied) return;
  snapApplied = true;
  const double f = fit();
  const double across = pieceProperties->regularWidth / 2;
  const double down = pieceProperties->regularHeight / 2;
  if (snapRight) {
    snapRight->setY(y());
    snapRight->setX(x() + (across + snapRight->pieceProperties->regularWidth / 2) * f);
    snapRight->applySnap();
  }
  if (snapLeft) {
    snapLeft->setY(y());
    snapLeft->setX(x() - (across + snapLeft->pieceProperties->regularWidth / 2) * f);
    snapLeft->applySnap();
  }
  if (snapBottom) {
    snapBottom->setX(x());
    snapBottom->setY(y() + (down + snapBottom->pieceProperties->regularHeight / 2) * f);
    snapBottom->applySnap();
  }
  if (snapTop) {
    snapTop->setX(x());
    snapTop->setY(y() - (down + snapTop->pieceProperties->regularHeight / 2) * f);
    snapTop->applySnap();
  }
}

void PuzzleDraggingItem::applyContainer(gpu::Sprite& container) {
  if (containerApplyed) return;
  container.addChild(std::static_pointer_cast<gpu::DisplayObject>(shared_from_this()));
  containerApplyed = true;
  for (PuzzleDraggingItem* next : {snapLeft, snapRight, snapBottom, snapTop})
    if (next) next->applyContainer(container);
}

std::vector<PuzzleDraggingItem*> PuzzleDraggingItem::getAllSnapped() {
  std::vector<PuzzleDraggingItem*> list;
  collectAllSnapped(list);
  return list;
}

void PuzzleDraggingItem::collectAllSnapped(std::vector<PuzzleDraggingItem*>& list) {
  for (PuzzleDraggingItem* seen : list)
    if (seen == this) return;
  list.push_back(this);
  for (PuzzleDraggingItem* next : {snapLeft, snapRight, snapTop, snapBottom})
    if (next) next->collectAllSnapped(list);
}

void PuzzleDraggingItem::removeIcon() {
  if (!icon_) return;
  icon_->removeFromParent(true);
  icon_.reset();
  if (imageHolder_) imageHolder_->removeFrameListener(this);
}

void PuzzleDraggingItem::setBonuObject(std::shared_ptr<BasicBonus> bonus) {
  if (icon_ && (!bonus || !bonus_ || bonus->type != bonus_->type)) removeIcon();
  else if (bonus_ && bonus && bonus->type == bonus_->type) return;
  bonus_ = std::move(bonus);
  if (!bonus_ || destroyed_ || !imageHolder_) return;

  icon_ = std::make_shared<gpu::Image>(bonus_->texture);
  const double side = ICON_SHARE * pieceProperties->instanceWidth * fit();
  icon_->setWidth(side);
  icon_->setHeight(side);
  if (icon_->scaleX() > 1 || icon_->scaleY() > 1) icon_->setScale(1);
  icon_->setX(-icon_->width() / 2);
  icon_->setY(-icon_->height() / 2);
  imageHolder_->addChild(icon_);
  gpu::Sprite* holder = imageHolder_.get();
  imageHolder_->addFrameListener(
      this, [holder] { holder->setRotation(holder->rotation() + ICON_SPIN * std::numbers::pi / 180); });
}

bool PuzzleDraggingItem::isPointInside(core::Point p) const {
  const double m = IMAGE_MARGIN * pieceProperties->bumperWidth;
  const double f = fit();
  if (!(p.x > 0 && p.x < (pieceProperties->instanceWidth + 2 * m) * f && p.y > 0 &&
        p.y < (pieceProperties->instanceHeight + 2 * m) * f))
    return false;
  const core::Point q = getRotatedRectPoint(360 - currentAngle_, p, bodyCentre());
  const AssetsManager& registry = AssetsManager::getInstance();
  const media::BitmapPtr page = registry.getAtlasImageByTextureName(name());
  if (!page) return false;
  const core::Rect place = registry.getTextureInAtlasBounds(name());
  const double u = IMAGE_STORED_SCALE * q.x;
  const double v = IMAGE_STORED_SCALE * q.y;
  // Beyond this piece's own rectangle the page shows other pieces.
  if (!(u >= 0 && v >= 0 && u < place.width && v < place.height)) return false;
  return page->getPixel32(static_cast<int>(place.x + u), static_cast<int>(place.y + v)) != 0;
}

core::Point PuzzleDraggingItem::getRotatedRectPoint(double a, core::Point p, core::Point centre) {
  const double r = a * std::numbers::pi / 180;
  const double dx = p.x - centre.x;
  const double dy = p.y - centre.y;
  return {std::cos(r) * dx - std::sin(r) * dy + centre.x, std::sin(r) * dx + std::cos(r) * dy + centre.y};
}

void PuzzleDraggingItem::destroy() {
  if (glowImage && glowImage->parent()) glowImage->removeFromParent(true);
  if (shadowImage && shadowImage->parent()) shadowImage->removeFromParent(true);
  breakPiece();
  if (imageHolder_) imageHolder_->removeFrameListener(this);
  removeFrameListener(this);
  if (item) item->removeChildren(true);
  if (imageHolder_) imageHolder_->removeChildren(true);
  removeChildren(true);
  item.reset();
  shadowImage.reset();
  glowImage.reset();
  imageHolder_.reset();
  icon_.reset();
  for (core::TimerId id : disableTimers_) core::clearTimeout(id);
  disableTimers_.clear();
  rotating = false;
  destroyed_ = true;
}

}  // namespace game
