/*
 * Keeps a display node's transform, mask links and redraw notices. A setter that changes pixels
 * calls invalidate() before it writes; that climbs to the root and, if it is a Stage, reports this
 * object while its old state still stands. Measuring runs downwards: boundsUnder() carries a
 * matrix through the children, and width(), height() and getBounds() build on it. An object owns
 * its mask while the mask only points back, so both ends must be changed together.
 */
#include "vector/DisplayObject.h"

#include <cmath>
#include <numbers>

#include "core/TweenableProperty.h"
#include "vector/Bounds.h"
#include "vector/Sprite.h"
#include "vector/Stage.h"

namespace vec {

DisplayObject::~DisplayObject() {
  // The mask may live on in other hands, and its plain back pointer must not outlast this object.
  if (mask_) mask_->maskOf_ = nullptr;
}

void DisplayObject::setRotation(double degrees) {
  // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 270 becomes
  // -90 and -190 becomes 170.
  double r = std::fmod(degrees, 360.0);
  if (r > 180) r -= 360;
  else if (r < -180) r += 360;
  set(rotation_, r);
}

void DisplayObject::setVisible(bool v) { set(visible_, v); }

Matrix DisplayObject::localMatrix() const {
  if (rotation_ == 0) return {scaleX_, 0, 0, scaleY_, x_, y_};
  const double rad = rotation_ * std::numbers::pi / 180.0;
  const double cs = std::cos(rad), sn = std::sin(rad);
  return {scaleX_ * cs, scaleX_ * sn, -scaleY_ * sn, scaleY_ * cs, x_, y_};
}

void DisplayObject::setLocalMatrix(const Matrix& m) {
  invalidate();
  x_ = m.tx;
  y_ = m.ty;
  scaleX_ = std::hypot(m.a, m.b);
  scaleY_ = std::hypot(m.c, m.d);
  // hypot loses the sign, so a mirror goes on the y scale: a = -1, d = 1 is stored as scaleX 1,
  // scaleY -1 and 180 degrees, which gives the same matrix.
  if (m.determinant() < 0) scaleY_ = -scaleY_;
  rotation_ = (m.a == 0 && m.b == 0) ? 0 : std::atan2(m.b, m.a) * 180.0 / std::numbers::pi;
}

Matrix DisplayObject::matrixTo(const DisplayObject* space) const {
  Matrix m = localMatrix();
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = m.then(p->localMatrix());
  if (space) m = m.then(space->matrixTo(nullptr).inverted());
  return m;
}

std::optional<Rect> DisplayObject::boundsUnder(const Matrix& m) const {
  std::optional<Rect> result;
  if (const auto own = contentBounds()) unite(result, m.transformRect(*own));
  if (const auto* list = children()) {
    // Boxes are united after the full matrix is applied, which is no looser than turning one
    // united box. Hidden children count too.
    for (const auto& child : *list)
      if (const auto b = child->boundsUnder(child->localMatrix().then(m))) unite(result, *b);
  }
  return result;
}

Rect DisplayObject::getBounds(const DisplayObject* targetSpace) const {
  Matrix m;
  // Its own space needs no matrix, which also avoids inverting one that a zero scale makes
  // singular.
  if (targetSpace != this) {
    m = matrixTo(nullptr);
    if (targetSpace) m = m.then(targetSpace->matrixTo(nullptr).inverted());
  }
  return boundsUnder(m).value_or(Rect{});
}

double DisplayObject::width() const { return boundsUnder(localMatrix()).value_or(Rect{}).width; }
double DisplayObject::height() const { return boundsUnder(localMatrix()).value_or(Rect{}).height; }

// The parent-space size of the content box under scale and rotation is
// |sx cos| w0 + |sy sin| h0 across and |sx sin| w0 + |sy cos| h0 down, so
// each setter solves its own scale exactly; when its axis has turned fully
// onto the other one, that scale cannot change the size and stays.
void DisplayObject::setWidth(double w) {
  const Rect own = boundsUnder({}).value_or(Rect{});
  const double rad = rotation_ * std::numbers::pi / 180.0;
  const double cs = std::abs(std::cos(rad)), sn = std::abs(std::sin(rad));
  if (own.width <= 0 || cs < 1e-9) return;
  // Unrotated, content 50 wide set to 100 gets scale 2. If the height's share alone exceeds w, the
  // scale stops at 0 rather than going negative.
  const double scale = std::max(0.0, w - std::abs(scaleY_) * sn * own.height) / (cs * own.width);
  // Keeps a mirrored object mirrored; a scale of 0 grows back as positive.
  setScaleX(std::copysign(scale, scaleX_ == 0 ? 1.0 : scaleX_));
}

void DisplayObject::setHeight(double h) {
  const Rect own = boundsUnder({}).value_or(Rect{});
  const double rad = rotation_ * std::numbers::pi / 180.0;
  const double cs = std::abs(std::cos(rad)), sn = std::abs(std::sin(rad));
  if (own.height <= 0 || cs < 1e-9) return;
  const double scale = std::max(0.0, h - std::abs(scaleX_) * sn * own.width) / (cs * own.height);
  setScaleY(std::copysign(scale, scaleY_ == 0 ? 1.0 : scaleY_));
}

void DisplayObject::setColorTransform(const ColorTransform& ct) { set(colorTransform_, ct); }

void DisplayObject::setFilters(FilterList filters) {
  invalidate();
  filters_ = std::move(filters);
}

void DisplayObject::setMask(DisplayObjectPtr mask) {
  if (mask.get() == this || mask == mask_) return;
  // The masked area, and each mask that starts or stops being drawn itself.
  invalidate();
  if (mask_) mask_->invalidate();
  if (mask) mask->invalidate();
  if (mask_) mask_->maskOf_ = nullptr;
  if (mask) {
    // A mask serves one object at a time. The former owner lets go first, because its
    // setMask(nullptr) clears maskOf_ and would wipe the new link if it ran later.
    if (mask->maskOf_) mask->maskOf_->setMask(nullptr);
    mask->maskOf_ = this;
  }
  mask_ = std::move(mask);
}

void DisplayObject::setAlpha(double a) {
  if (alpha_ == a) return;
  // A fade its stage leaves to whoever shows the surface changes no pixel of it.
  const Stage* s = stage();
  if (!s || !s->leavesAlphaOut(*this)) invalidate();
  alpha_ = a;
}

DisplayObject* DisplayObject::root() {
  DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

const DisplayObject* DisplayObject::root() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

Stage* DisplayObject::stage() { return dynamic_cast<Stage*>(root()); }

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

void DisplayObject::invalidate() {
  DisplayObject* o = this;
  for (int depth = 0; depth < 1024; ++depth) {
    // What a mask clips changes with the mask or anything inside it. The test against this
    // prevents endless recursion when an object sits inside its own mask.
    if (o->maskOf_ && o->maskOf_ != this) o->maskOf_->invalidate();
    if (!o->parent_) break;
    o = o->parent_;
  }
  if (auto* s = dynamic_cast<Stage*>(o)) s->noteChange(*this);
}

double DisplayObject::tweenProperty(const std::string& name) const {
  return (this->*core::tweenableProperty<DisplayObject>(name, "classic").get)();
}

void DisplayObject::setTweenProperty(const std::string& name, double value) {
  (this->*core::tweenableProperty<DisplayObject>(name, "classic").set)(value);
}

void DisplayObject::dispose() {
  if (disposed_) return;
  // Set first, so a dispose() reached again from the steps below returns at once.
  disposed_ = true;
  removeAllEventListeners();
  setMask(nullptr);
  if (maskOf_) maskOf_->setMask(nullptr);
  filters_.clear();
  // Comes last, as leaving the parent may release the final reference to this object.
  removeFromParent();
}

}  // namespace vec
