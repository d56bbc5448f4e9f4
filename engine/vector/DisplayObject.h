#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/Geometry.h"
#include "vector/ColorTransform.h"
#include "vector/Filters.h"
#include "vector/RenderContext.h"

namespace vec {

using core::Matrix;
using core::Point;
using core::Rect;

class DisplayObject;
class Sprite;
class Stage;
using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// A node of the classic display, in device pixels; rotation is in degrees.
// Objects are shared, so that tweens and timers may outlive the tree; a
// disposed object stays valid and inert.
class DisplayObject : public core::EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
 public:
  DisplayObject() = default;
  ~DisplayObject() override;

  double x() const { return x_; }
  void setX(double v) { set(x_, v); }
  double y() const { return y_; }
  void setY(double v) { set(y_, v); }
  double scaleX() const { return scaleX_; }
  void setScaleX(double v) { set(scaleX_, v); }
  double scaleY() const { return scaleY_; }
  void setScaleY(double v) { set(scaleY_, v); }
  double rotation() const { return rotation_; }
  void setRotation(double degrees);  // kept in -180..180
  double alpha() const { return alpha_; }
  void setAlpha(double a);
  bool visible() const { return visible_; }
  void setVisible(bool v);
  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  // Local to parent space.
  Matrix localMatrix() const;
  // Takes position, scale and rotation from an unskewed matrix.
  void setLocalMatrix(const Matrix& m);
  // This object's space to that of `space`; nullptr is the root's space (the stage).
  Matrix matrixTo(const DisplayObject* space) const;
  Point localToGlobal(Point p) const { return matrixTo(nullptr).transform(p); }
  Point globalToLocal(Point p) const { return matrixTo(nullptr).inverted().transform(p); }

  // Bounds of everything this object shows, in the space of `targetSpace`
  // (nullptr: the stage), measured without filters.
  Rect getBounds(const DisplayObject* targetSpace) const;
  // Bounds under the given matrix from this object's space; none when empty.
  std::optional<Rect> boundsUnder(const Matrix& m) const;
  // Size of the bounds in the parent; setting one changes the scale.
  double width() const;
  void setWidth(double w);
  double height() const;
  void setHeight(double h);

  const ColorTransform& colorTransform() const { return colorTransform_; }
  void setColorTransform(const ColorTransform& ct);
  const FilterList& filters() const { return filters_; }
  void setFilters(FilterList filters);
  // The mask's filled area clips this object; the mask itself is not drawn.
  const DisplayObjectPtr& mask() const { return mask_; }
  void setMask(DisplayObjectPtr mask);
  bool isMask() const { return maskOf_ != nullptr; }

  Sprite* parent() const { return parent_; }
  DisplayObject* root();
  const DisplayObject* root() const;
  Stage* stage();
  void removeFromParent();

  // For tweens: "x", "y", "scaleX", "scaleY", "rotation", "alpha", "width", "height".
  double tweenProperty(const std::string& name) const;
  void setTweenProperty(const std::string& name, double value);

  // Whether mouse events target this object (shapes and bitmaps pass them to their parent).
  virtual bool interactive() const { return false; }
  // Off: an object that could take mouse events passes them to its parent too.
  bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool on) { mouseEnabled_ = on; }
  virtual const std::vector<DisplayObjectPtr>* children() const { return nullptr; }
  // The object's own content, before its transform; none when it shows nothing.
  virtual std::optional<Rect> contentBounds() const { return std::nullopt; }
  // Where the own content may paint: its bounds and what lines' corners and caps reach past them.
  virtual std::optional<Rect> inkBounds() const { return contentBounds(); }
  // How many separately painted parts the own content has (a fill and its line count apart).
  virtual int paintedParts() const { return contentBounds() ? 1 : 0; }
  virtual void renderContent(const RenderContext&) const {}
  virtual bool hitContent(Point /*local*/) const { return false; }

  // Drops listeners, children and the mask and leaves the parent. Safe to repeat.
  virtual void dispose();
  bool disposed() const { return disposed_; }

  // Call before anything this object shows moves, changes or goes, and after
  // anything joins it: its stage then redraws where it showed and where it
  // shows at the next render.
  void invalidate();

 protected:
  template <class T>
  void set(T& field, T value) {
    if (field == value) return;
    invalidate();
    field = value;
  }

 private:
  friend class Sprite;

  double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
  bool visible_ = true;
  bool mouseEnabled_ = true;
  bool disposed_ = false;
  std::string name_;
  ColorTransform colorTransform_;
  FilterList filters_;
  DisplayObjectPtr mask_;
  DisplayObject* maskOf_ = nullptr;
  Sprite* parent_ = nullptr;
};

}  // namespace vec
