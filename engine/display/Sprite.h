#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "display/DisplayObject.h"

namespace gpu {

// A container. Children are drawn in order, the last on top, and hit-tested
// top-down. Child operations that name a bad index throw std::out_of_range.
class Sprite : public DisplayObject {
 public:
  Sprite() = default;
  ~Sprite() override;

  // Re-parents the child; a child already here moves to the top.
  void addChild(DisplayObjectPtr child);
  // 0 is the bottom; index may equal numChildren(). A child already here moves there.
  void addChildAt(DisplayObjectPtr child, int index);
  // Returns the removed child, or nullptr when it is not a child.
  DisplayObjectPtr removeChild(DisplayObject* child, bool dispose = false);
  DisplayObjectPtr removeChildAt(int index, bool dispose = false);
  void removeChildren(bool dispose = false);

  int numChildren() const { return static_cast<int>(children_.size()); }
  // nullptr when out of range or not found.
  DisplayObjectPtr childAt(int index) const;
  DisplayObjectPtr childByName(std::string_view name) const;
  int childIndex(const DisplayObject* child) const;  // -1 when not a child
  void setChildIndex(DisplayObject* child, int index);
  // True for this object itself and for everything below it.
  bool contains(const DisplayObject* object) const;
  const std::vector<DisplayObjectPtr>& children() const { return children_; }

  Rect localBounds() const override;
  void dispose() override;
  DisplayObject* hitTest(Point local) override;
  void render(Renderer& renderer, const Matrix& toTarget, double alpha, BlendMode blend) const override;
  void forEachInSubtree(const std::function<void(DisplayObject&)>& visit) override;

 private:
  void detach(std::size_t index, bool dispose);

  std::vector<DisplayObjectPtr> children_;
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace gpu
