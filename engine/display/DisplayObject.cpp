/*
 * Composes each object's matrix from its separate properties and chains these matrices up the
 * parent links to convert points and bounds between spaces. Nothing is cached, so a property write
 * shows in the next query, at the cost of a walk to the root. Sizes are derived from bounds, and
 * setting one rewrites a scale. Listeners live on the object itself, and disposal drops them and
 * refuses new frame and touch listeners.
 */
#include "display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/TweenableProperty.h"
#include "display/Sprite.h"
#include "display/Stage.h"
#include "display/Touch.h"

namespace gpu {

namespace {
constexpr double quarterPi = std::numbers::pi / 4;

bool nearlyEqual(double a, double b) { return std::fabs(a - b) < 1e-4; }
}  // namespace

DisplayObject::~DisplayObject() = default;

Matrix DisplayObject::transformationMatrix() const {
  Matrix m;
  if (skewX_ == 0 && skewY_ == 0) {
    const double cs = rotation_ == 0 ? 1 : std::cos(rotation_);
    const double sn = rotation_ == 0 ? 0 : std::sin(rotation_);
    m = {scaleX_ * cs, scaleX_ * sn, -scaleY_ * sn, scaleY_ * cs, 0, 0};
  } else {
    // The y skew turns the x axis and the x skew turns the y axis; equal skews therefore act as a
    // plain rotation.
    m = {scaleX_ * std::cos(skewY_ + rotation_), scaleX_ * std::sin(skewY_ + rotation_),
         -scaleY_ * std::sin(skewX_ + rotation_), scaleY_ * std::cos(skewX_ + rotation_), 0, 0};
  }
  // The translation is chosen so that the pivot lands on (x, y). With x 100, pivotX 10, scaleX 2
  // and no rotation, tx is 80, and local 10 maps to 80 + 20 = 100.
  m.tx = x_ - pivotX_ * m.a - pivotY_ * m.c;
  m.ty = y_ - pivotX_ * m.b - pivotY_ * m.d;
  return m;
}

// The split is not unique: a half turn comes back as both scales at -1 with rotation 0, which
// gives the same matrix.
void DisplayObject::setTransformationMatrix(const Matrix& m) {
  skewX_ = std::atan(-m.c / m.d);
  skewY_ = std::atan(m.b / m.a);
  // 0 / 0 on a collapsed axis gives NaN, which would spread into the scale and rotation below.
  if (std::isnan(skewX_)) skewX_ = 0;
  if (std::isnan(skewY_)) skewY_ = 0;
  // Divides by whichever of cosine and sine is larger, so a skew near a quarter turn does not
  // divide by almost 0.
  scaleY_ = std::fabs(skewX_) < quarterPi ? m.d / std::cos(skewX_) : -m.c / std::sin(skewX_);
  scaleX_ = std::fabs(skewY_) < quarterPi ? m.a / std::cos(skewY_) : m.b / std::sin(skewY_);
  if (nearlyEqual(skewX_, skewY_)) {
    rotation_ = skewX_;
    skewX_ = skewY_ = 0;
  } else {
    rotation_ = 0;
  }
  // Keep the pivot: choose x and y so that the pivot maps where m says.
  x_ = m.tx + pivotX_ * m.a + pivotY_ * m.c;
  y_ = m.ty + pivotX_ * m.b + pivotY_ * m.d;
}

void DisplayObject::setAlpha(double a) {
  // std::clamp would let NaN through, so it is turned into 0 first.
  alpha_ = std::isnan(a) ? 0 : std::clamp(a, 0.0, 1.0);
}

void DisplayObject::setWidth(double w) {
  if (scaleX_ == 0) {
    // Nothing to measure against at scale 0: measure at scale 1.
    scaleX_ = 1;
    const double natural = width();
    // Without any natural width no scale can help, so the scale goes back to 0.
    scaleX_ = natural != 0 ? w / natural : 0;
    return;
  }
  const double current = width();
  // Scaling by the ratio keeps the sign: scaleX -2 at width 50, set to 100, becomes -4. A width of
  // 0 leaves the scale alone.
  if (current != 0) scaleX_ *= w / current;
}

void DisplayObject::setHeight(double h) {
  if (scaleY_ == 0) {
    scaleY_ = 1;
    const double natural = height();
    scaleY_ = natural != 0 ? h / natural : 0;
    return;
  }
  const double current = height();
  if (current != 0) scaleY_ *= h / current;
}

double DisplayObject::tweenProperty(const std::string& name) const {
  return (this->*core::tweenableProperty<DisplayObject>(name, "GPU").get)();
}

void DisplayObject::setTweenProperty(const std::string& name, double value) {
  (this->*core::tweenableProperty<DisplayObject>(name, "GPU").set)(value);
}

// Defined here because turning a Sprite pointer into its base needs the full Sprite class, which
// the header only declares. For an object without a parent it is null, meaning global space.
const DisplayObject* DisplayObject::parentSpace() const { return parent_; }

Matrix DisplayObject::transformationMatrixTo(const DisplayObject* space) const {
  if (space == this) return {};
  // Up to the global space, then down into `space`.
  Matrix toGlobal;
  for (const DisplayObject* o = this; o; o = o->parent_) {
    // Tested before o's own matrix is applied, so an ancestor's space is reached without its
    // transform and without any inversion.
    if (o == space) return toGlobal;
    toGlobal = toGlobal.then(o->transformationMatrix());
  }
  if (!space) return toGlobal;
  // `space` is not an ancestor, for example a sibling, so its own path to global space is undone.
  // Both objects should share a root for the result to mean anything.
  return toGlobal.then(space->transformationMatrixTo(nullptr).inverted());
}

Rect DisplayObject::bounds(const DisplayObject* space) const {
  return transformationMatrixTo(space).transformRect(localBounds());
}

Point DisplayObject::localToGlobal(Point local) const { return transformationMatrixTo(nullptr).transform(local); }

Point DisplayObject::globalToLocal(Point global) const {
  return transformationMatrixTo(nullptr).inverted().transform(global);
}

const DisplayObject* DisplayObject::root() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

// The root answers for itself: asStage() gives null by default, so a detached subtree has no
// stage.
Stage* DisplayObject::stage() const { return const_cast<DisplayObject*>(root())->asStage(); }

void DisplayObject::removeFromParent(bool dispose) {
  if (parent_) {
    parent_->removeChild(this, dispose);
  } else if (dispose) {
    this->dispose();
  }
}

void DisplayObject::dispose() {
  if (disposed_) return;
  // Set before the listeners go, so a nested call returns at once.
  disposed_ = true;
  removeAllEventListeners();
  // Entries are shared, so the flag also reaches a holder that copied the list, which clearing
  // would not.
  for (auto& e : frameListeners_) e->alive = false;
  frameListeners_.clear();
}

DisplayObject* DisplayObject::hitTest(Point local) {
  if (!visible_ || !touchable_) return nullptr;
  return localBounds().contains(local) ? this : nullptr;
}

void DisplayObject::addFrameListener(core::ListenerKey key, std::function<void()> listener) {
  if (disposed_ || hasFrameListener(key)) return;
  frameListeners_.push_back(std::make_shared<FrameEntry>(FrameEntry{key, std::move(listener)}));
}

void DisplayObject::removeFrameListener(core::ListenerKey key) {
  std::erase_if(frameListeners_, [key](const std::shared_ptr<FrameEntry>& e) {
    if (e->key != key) return false;
    e->alive = false;
    return true;
  });
}

bool DisplayObject::hasFrameListener(core::ListenerKey key) const {
  return std::any_of(frameListeners_.begin(), frameListeners_.end(),
                     [key](const std::shared_ptr<FrameEntry>& e) { return e->key == key; });
}

void DisplayObject::addTouchListener(core::ListenerKey key, std::function<void(const TouchEvent&)> listener) {
  if (disposed_) return;
  // The cast relies on events dispatched under this type being TouchEvents.
  addEventListener(TouchEvent::type, key,
                   [listener = std::move(listener)](core::Event& e) { listener(static_cast<TouchEvent&>(e)); });
}

void DisplayObject::removeTouchListener(core::ListenerKey key) { removeEventListener(TouchEvent::type, key); }

void DisplayObject::forEachInSubtree(const std::function<void(DisplayObject&)>& visit) { visit(*this); }

}  // namespace gpu
