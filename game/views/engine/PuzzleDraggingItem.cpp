/*
 * Carries one puzzle piece from its bitmaps to its release. Construction needs only the record and
 * the bitmaps, while finalise looks up textures by the same names, so they must be registered in
 * between. Two angles drive turning: the setters write the target, turnStep moves the shown angle
 * towards it frame by frame, and turnItem applies that angle to item. The hit test undoes the same
 * angle before it reads the coverage mask. The neighbour links can form loops, so each walk over
 * them needs a visited check.
 */
#include "game/views/engine/PuzzleDraggingItem.h"

#include <cmath>
#include <numbers>

#include "core/Loop.h"
#include "game/assets/AssetsManager.h"
#include "game/drawing/GpuRotateTools.h"
#include "game/views/engine/PuzzlePiece.h"

namespace game {

namespace {

// Stage units per design unit, read afresh at each call.
double fit() { return AssetsManager::fitInRatio; }

vec::BitmapPtr namedBitmap(media::BitmapPtr data, const std::string& name) {
  auto bitmap = std::make_shared<vec::Bitmap>(std::move(data), true);
  bitmap->setName(name);
  return bitmap;
}

// The registered pixels shown where they sit in the whole bitmap, at the whole's size.
gpu::TexturePtr placed(const gpu::TexturePtr& kept, const Placement& place) {
  return gpu::Texture::region(kept, {0, 0, kept->width(), kept->height()},
                              core::Rect{-double(place.x), -double(place.y), double(place.width), double(place.height)});
}

}  // namespace

PuzzleDraggingItem::PuzzleDraggingItem(PuzzleConfigPtr config, const PieceBitmaps& bitmaps, std::string name)
    : pieceProperties(std::move(config)) {
  setName(std::move(name));
  // The parameter has been moved from by now and hides the member function, hence this->name().
  bitmapReference = namedBitmap(bitmaps.image.pixels, this->name());
  shadowReference = namedBitmap(bitmaps.shadow.pixels, this->name() + "shadow");
  glowReference = namedBitmap(bitmaps.glow.pixels, this->name() + "glow");
  imagePlace_ = bitmaps.image.place;
  shadowPlace_ = bitmaps.shadow.place;
  glowPlace_ = bitmaps.glow.place;
  // With a tab width of 40 and a fit of 0.5 the margin is 1.38 * 40 * 0.5 = 27.6, so a start x of
  // 300 puts the origin at 272.4. The home moves in the shared record itself, so building a second
  // piece from the same record would shift it twice.
  const double m = marginOnStage();
  setX(pieceProperties->x - m);
  setY(pieceProperties->y - m);
  pieceProperties->toBeRightX -= m;
  pieceProperties->toBeRightY -= m;
}

// After destroy() the list is empty and nothing happens here. Otherwise the timers are cancelled,
// but only while the loop still exists, since a piece may outlive it.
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

void PuzzleDraggingItem::finalise() {
  AssetsManager& registry = AssetsManager::getInstance();
  const double f = fit();
  // The shadow bitmap is wider than the image by s on each side, so it is pulled back by s before
  // the drop is added. With a tab width of 40 and a fit of 0.5, s is 2, the drop 2.5 and the
  // position 0.5.
  const double s = shadowExtraSpace * pieceProperties->bumperWidth * f;

  item = std::make_shared<gpu::Sprite>();
  imageHolder_ = std::make_shared<gpu::Sprite>();
  shadowImage = std::make_shared<gpu::Image>(placed(registry.getTexture(name() + "shadow"), shadowPlace_));
  shadowImage->setAlpha(SHADOW_ALPHA);
  shadowImage->setX(SHADOW_DROP * f - s);
  shadowImage->setY(SHADOW_DROP * f - s);
  item->addChild(shadowImage);
  glowImage = std::make_shared<gpu::Image>(placed(registry.getTexture(name() + "glow"), glowPlace_));
  auto image = std::make_shared<gpu::Image>(placed(registry.getTexture(name()), imagePlace_));
  image->setScale(1 / IMAGE_STORED_SCALE);
  item->addChild(image);
  addChild(item);
  // A sibling of item, not a child, so the bonus mark does not turn with the piece.
  addChild(imageHolder_);
  shadowImage->setScale(HALO_SHOWN_SCALE);
  glowImage->setScale(HALO_SHOWN_SCALE);

  // Upright is any multiple of 360: a start angle of 45 is held as 405, and 0 as 360.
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

// After destroy() the target is still recorded, but no listener is added.
void PuzzleDraggingItem::setAnimatedRotation(double degrees) {
  animatedRotation_ = degrees;
  if (destroyed_) return;
  addFrameListener(this, [this] { turnStep(); });
  rotating = true;
  rotateAlmostFinished = false;
}

// Steps the shown angle and stops exactly on the target: from 405 to 360 it shows 390, 375, 360,
// and a last step that would overshoot is cut short. When both angles are already equal, the
// second branch ends the turn in its first frame.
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
  // Item turns its children, so the drop is turned back by the same angle to keep falling right
  // and down on screen. A shadow that has been moved to another parent is left alone.
  if (shadowImage && item && shadowImage->parent() == item.get()) {
    const double f = fit();
    const double s = shadowExtraSpace * pieceProperties->bumperWidth * f;
    const core::Point at = getRotatedRectPoint(-currentAngle_, {SHADOW_DROP * f - s, SHADOW_DROP * f - s}, {-s, -s});
    shadowImage->setX(at.x);
    shadowImage->setY(at.y);
  }
  if (std::fabs(std::fmod(currentAngle_, 360)) < UPRIGHT_WINDOW) {
    rotateAlmostFinished = true;
    // Raised before turnItem, so listeners see the new angle in the fields while item still shows
    // the previous one. A listener may destroy the piece, hence the check right after.
    if (!preventNextRotateEvent) onRotateAlmostComplete.dispatch(this);
    if (destroyed_) return;
  }
  turnItem();
  // Cleared only when the turn ends, so the suppression covers the whole turn and not just one
  // frame.
  if (ended) preventNextRotateEvent = false;
}

void PuzzleDraggingItem::setCurrentRotation(double degrees) {
  currentAngle_ = animatedRotation_ = degrees + 360;
  turnItem();
}

// Works from the target, not the shown angle. A target of 405 leaves 45 and goes back to 360; 675
// leaves 315 and goes on to 720; exactly 180 over goes back.
void PuzzleDraggingItem::anulateRotation() {
  const double r = std::fmod(animatedRotation_, 360);
  if (r == 0) {
    // The target is upright but the turn has not come near it yet, so its coming signal is
    // suppressed instead of starting another turn.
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
        // The weak pointer must be tested first, because destroyed_ can only be read while the
        // piece is alive.
        if (self.expired() || destroyed_) return;
        enabled = true;
      },
      milliseconds));
}

// Links are plain pointers held at both ends, so the neighbour's pointer back is cleared before
// this one is dropped.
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

// The mark is set before the recursion, which stops a neighbour from coming back here. Callers
// must clear it across the group before placing it again.
void PuzzleDraggingItem::applySnap() {
  if (snapApplied) return;
  snapApplied = true;
  const double f = fit();
  // Origins lie half of each pitch apart: two pitches of 100 at a fit of 0.5 give 50 stage units.
  // The pitch is used rather than the body size, which differs in the last column and row.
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

// Needs a piece owned by a shared_ptr, because shared_from_this supplies the child. The mark ends
// the walk when a loop of links leads back.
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

// The list doubles as the visited set, so this walk neither reads nor changes the marks of the
// other two.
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
  // Without a holder, as before finalise, the bonus is stored but gets no icon.
  if (!bonus_ || destroyed_ || !imageHolder_) return;

  icon_ = std::make_shared<gpu::Image>(bonus_->texture);
  const double side = ICON_SHARE * pieceProperties->instanceWidth * fit();
  icon_->setWidth(side);
  icon_->setHeight(side);
  // Limits the icon to its natural size. A body 100 wide at a fit of 0.5 asks for 30, but a
  // texture 20 wide would need a scale of 1.5 and stays at 20. Centring follows, since it depends
  // on the final size.
  if (icon_->scaleX() > 1 || icon_->scaleY() > 1) icon_->setScale(1);
  icon_->setX(-icon_->width() / 2);
  icon_->setY(-icon_->height() / 2);
  imageHolder_->addChild(icon_);
  // The holder stands at the body's centre, so turning it spins the icon in place. The listener
  // belongs to the holder, and a shared pointer in it would keep the holder alive.
  gpu::Sprite* holder = imageHolder_.get();
  imageHolder_->addFrameListener(
      this, [holder] { holder->setRotation(holder->rotation() + ICON_SPIN * std::numbers::pi / 180); });
}

// Rejects points outside the image's unturned box first, then looks up a single pixel. The negated
// form also turns away NaN coordinates.
bool PuzzleDraggingItem::isPointInside(core::Point p) const {
  const double m = IMAGE_MARGIN * pieceProperties->bumperWidth;
  const double f = fit();
  if (!(p.x > 0 && p.x < (pieceProperties->instanceWidth + 2 * m) * f && p.y > 0 &&
        p.y < (pieceProperties->instanceHeight + 2 * m) * f))
    return false;
  // Turns the point back by the shown angle, into the frame in which the bitmap was rendered.
  const core::Point q = getRotatedRectPoint(360 - currentAngle_, p, bodyCentre());
  const AssetsManager& registry = AssetsManager::getInstance();
  const media::CoverageMaskPtr page = registry.getAtlasImageByTextureName(name());
  if (!page) return false;
  const core::Rect place = registry.getTextureInAtlasBounds(name());
  // From stage position to kept pixel: with q.x at 100 and the kept part starting at 12, u is 94 -
  // 12 = 82. Adding the atlas position then gives the page pixel.
  const double u = IMAGE_STORED_SCALE * q.x - imagePlace_.x;
  const double v = IMAGE_STORED_SCALE * q.y - imagePlace_.y;
  // Beyond this piece's own kept pixels the page shows other pieces.
  if (!(u >= 0 && v >= 0 && u < place.width && v < place.height)) return false;
  return page->covers(static_cast<int>(place.x + u), static_cast<int>(place.y + v));
}

// With y pointing down, 90 degrees about (0, 0) takes (1, 0) to (0, 1).
core::Point PuzzleDraggingItem::getRotatedRectPoint(double a, core::Point p, core::Point centre) {
  const double r = a * std::numbers::pi / 180;
  const double dx = p.x - centre.x;
  const double dy = p.y - centre.y;
  return {std::cos(r) * dx - std::sin(r) * dy + centre.x, std::sin(r) * dx + std::cos(r) * dy + centre.y};
}

// The halos are detached first, since the glow may hang under a parent outside this piece.
// Listeners and timers go too, so no later frame reaches the released sprites. The piece stays in
// its own parent, and a second call finds only null pointers and empty lists.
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
