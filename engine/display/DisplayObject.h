#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/Geometry.h"
#include "display/BlendMode.h"

namespace gpu {

using core::Matrix;
using core::Point;
using core::Rect;

class Sprite;
class Stage;
class Renderer;
struct TouchEvent;

// A node of the GPU tree. Everything is in doubles (alpha included, so that
// repeated fades count frames exactly); rotation and skew are in radians.
// Objects are shared (make them with std::make_shared): tweens and timers may
// keep one alive after it left the tree or was disposed, and a disposed
// object stays valid but inert.
class DisplayObject : public core::EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  ~DisplayObject() override;

  double x() const { return x_; }
  void setX(double v) { x_ = v; }
  double y() const { return y_; }
  void setY(double v) { y_ = v; }
  double scaleX() const { return scaleX_; }
  void setScaleX(double v) { scaleX_ = v; }
  double scaleY() const { return scaleY_; }
  void setScaleY(double v) { scaleY_ = v; }
  void setScale(double v) { scaleX_ = scaleY_ = v; }
  double rotation() const { return rotation_; }
  void setRotation(double radians) { rotation_ = radians; }
  double skewX() const { return skewX_; }
  void setSkewX(double radians) { skewX_ = radians; }
  double skewY() const { return skewY_; }
  void setSkewY(double radians) { skewY_ = radians; }
  double pivotX() const { return pivotX_; }
  void setPivotX(double v) { pivotX_ = v; }
  double pivotY() const { return pivotY_; }
  void setPivotY(double v) { pivotY_ = v; }

  // Local to parent space, composed from the properties above.
  Matrix transformationMatrix() const;
  // Splits the matrix into position, scale, skew and rotation, keeping the
  // pivot, so that later writes of single properties keep working.
  void setTransformationMatrix(const Matrix& m);

  double alpha() const { return alpha_; }
  void setAlpha(double a);  // clamped to 0..1
  bool visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  bool touchable() const { return touchable_; }
  void setTouchable(bool t) { touchable_ = t; }
  BlendMode blendMode() const { return blendMode_; }
  void setBlendMode(BlendMode b) { blendMode_ = b; }
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  // Size of the bounds in the parent's space; setting one changes the scale
  // on that axis (keeping a mirror).
  double width() const { return bounds(parentSpace()).width; }
  void setWidth(double w);
  double height() const { return bounds(parentSpace()).height; }
  void setHeight(double h);

  // For tweens: "x", "y", "scaleX", "scaleY", "rotation" (radians), "alpha", "width", "height".
  double tweenProperty(const std::string& name) const;
  void setTweenProperty(const std::string& name, double value);

  // The object's own content rectangle, before its transform.
  virtual Rect localBounds() const = 0;
  // Bounds in the space of `space`; nullptr means global (stage) space.
  Rect bounds(const DisplayObject* space) const;
  // Matrix from this object's space to that of `space` (nullptr: global).
  Matrix transformationMatrixTo(const DisplayObject* space) const;
  Point localToGlobal(Point local) const;
  Point globalToLocal(Point global) const;

  Sprite* parent() const { return parent_; }
  const DisplayObject* root() const;
  Stage* stage() const;
  bool onStage() const { return stage() != nullptr; }
  void removeFromParent(bool dispose = false);

  // Releases children and listeners, never textures. Safe to repeat.
  virtual void dispose();
  bool disposed() const { return disposed_; }

  // The object under a point given in this object's space, or nullptr.
  // Invisible and untouchable objects are skipped with their subtree;
  // alpha plays no part.
  virtual DisplayObject* hitTest(Point local);

  // Per-frame event: only while on stage; one subscription per key.
  void addFrameListener(core::ListenerKey key, std::function<void()> listener);
  void removeFrameListener(core::ListenerKey key);
  bool hasFrameListener(core::ListenerKey key) const;

  // Touch events that started on this object or inside it (they bubble).
  void addTouchListener(core::ListenerKey key, std::function<void(const TouchEvent&)> listener);
  void removeTouchListener(core::ListenerKey key);

  // Draws the object; `toTarget` maps its space to render target pixels.
  virtual void render(Renderer& renderer, const Matrix& toTarget, double alpha, BlendMode blend) const = 0;
  // Visits this object and its subtree, parents first.
  virtual void forEachInSubtree(const std::function<void(DisplayObject&)>& visit);

 protected:
  DisplayObject() = default;
  virtual Stage* asStage() { return nullptr; }

 private:
  friend class Sprite;
  friend class Stage;
  struct FrameEntry {
    core::ListenerKey key;
    std::function<void()> listener;
    bool alive = true;
  };

  const DisplayObject* parentSpace() const;

  double x_ = 0, y_ = 0;
  double scaleX_ = 1, scaleY_ = 1;
  double rotation_ = 0, skewX_ = 0, skewY_ = 0;
  double pivotX_ = 0, pivotY_ = 0;
  double alpha_ = 1;
  bool visible_ = true;
  bool touchable_ = true;
  bool disposed_ = false;
  BlendMode blendMode_ = BlendMode::Auto;
  std::string name_;
  Sprite* parent_ = nullptr;
  std::vector<std::shared_ptr<FrameEntry>> frameListeners_;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace gpu
