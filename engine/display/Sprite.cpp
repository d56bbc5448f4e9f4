/*
 * Keeps an ordered list of children and passes drawing, hit tests, bounds and disposal down to
 * them. children_ holds the owning pointers and each child's parent_ points back without owning,
 * so both change together. The remove methods share detach, and adding goes through addChildAt.
 * Later children draw over earlier ones, which is why hit tests walk the list backwards.
 */
#include "display/Sprite.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "core/Snapshot.h"
#include "display/Renderer.h"

namespace gpu {

namespace {
// limit itself is allowed: inserting passes the child count, access passes one less, so on an
// empty list the access limit is -1 and index 0 throws.
void checkIndex(int index, int limit) {
  if (index < 0 || index > limit)
    throw std::out_of_range("child index " + std::to_string(index) + " outside 0.." + std::to_string(limit));
}
}  // namespace

Sprite::~Sprite() {
  // A child may outlive its parent through another shared pointer and must not keep a dangling
  // parent_.
  for (auto& c : children_) c->parent_ = nullptr;
}

void Sprite::addChild(DisplayObjectPtr child) {
  if (!child) throw std::invalid_argument("addChild of nothing");
  addChildAt(std::move(child), numChildren());
}

void Sprite::addChildAt(DisplayObjectPtr child, int index) {
  if (!child) throw std::invalid_argument("addChildAt of nothing");
  if (child.get() == this) throw std::invalid_argument("an object cannot contain itself");
  // Without this a loop in the tree would make contains() and render() run without end.
  if (auto* asSprite = dynamic_cast<Sprite*>(child.get()); asSprite && asSprite->contains(this))
    throw std::invalid_argument("an object cannot contain its own ancestor");
  if (child->parent_ == this) {
    // Past the end means the top, as for a new child.
    setChildIndex(child.get(), index == numChildren() ? index - 1 : index);
    return;
  }
  // Checked before the child leaves its old parent, so a bad index throws with both lists
  // unchanged.
  checkIndex(index, numChildren());
  if (child->parent_) child->parent_->removeChild(child.get());
  child->parent_ = this;
  children_.insert(children_.begin() + index, std::move(child));
}

DisplayObjectPtr Sprite::removeChild(DisplayObject* child, bool dispose) {
  const int index = childIndex(child);
  if (index < 0) return nullptr;
  return removeChildAt(index, dispose);
}

DisplayObjectPtr Sprite::removeChildAt(int index, bool dispose) {
  checkIndex(index, numChildren() - 1);
  DisplayObjectPtr child = children_[static_cast<std::size_t>(index)];
  detach(static_cast<std::size_t>(index), dispose);
  return child;
}

void Sprite::removeChildren(bool dispose) {
  while (!children_.empty()) detach(children_.size() - 1, dispose);
}

void Sprite::detach(std::size_t index, bool dispose) {
  // This copy keeps the child alive past the erase, for the two steps below.
  DisplayObjectPtr child = children_[index];
  children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
  child->parent_ = nullptr;
  if (dispose) child->dispose();
}

DisplayObjectPtr Sprite::childAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

DisplayObjectPtr Sprite::childByName(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

int Sprite::childIndex(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

void Sprite::setChildIndex(DisplayObject* child, int index) {
  const int from = childIndex(child);
  if (from < 0) throw std::invalid_argument("setChildIndex of an object that is not a child");
  checkIndex(index, numChildren() - 1);
  DisplayObjectPtr keep = children_[static_cast<std::size_t>(from)];
  children_.erase(children_.begin() + from);
  // index counts after the removal: in A, B, C moving A to 2 gives B, C, A.
  children_.insert(children_.begin() + index, std::move(keep));
}

bool Sprite::contains(const DisplayObject* object) const {
  for (const DisplayObject* o = object; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

// The children's transformed boxes are joined, hidden ones included; the first sets the extents,
// since starting from zero would always pull in the origin. With no children the result is an
// empty rectangle at (0, 0).
Rect Sprite::localBounds() const {
  bool any = false;
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  for (const auto& c : children_) {
    const Rect r = c->transformationMatrix().transformRect(c->localBounds());
    if (!any) {
      minX = r.x; minY = r.y; maxX = r.right(); maxY = r.bottom();
      any = true;
    } else {
      minX = std::fmin(minX, r.x); minY = std::fmin(minY, r.y);
      maxX = std::fmax(maxX, r.right()); maxY = std::fmax(maxY, r.bottom());
    }
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

void Sprite::dispose() {
  if (disposed()) return;
  // The list is emptied first, so code run by a child's dispose finds no half-disposed children
  // here.
  const auto children = std::move(children_);
  children_.clear();
  for (const auto& c : children) {
    c->parent_ = nullptr;
    c->dispose();
  }
  DisplayObject::dispose();
}

DisplayObject* Sprite::hitTest(Point local) {
  if (!visible() || !touchable()) return nullptr;
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    DisplayObject& c = **it;
    if (!c.visible() || !c.touchable()) continue;
    const Matrix m = c.transformationMatrix();
    if (m.determinant() == 0) continue;  // flattened to nothing
    if (DisplayObject* hit = c.hitTest(m.inverted().transform(local))) return hit;
  }
  return nullptr;
}

void Sprite::render(Renderer& renderer, const Matrix& toTarget, double alpha, BlendMode blend) const {
  for (const auto& c : children_) renderer.renderObject(*c, toTarget, alpha, blend);
}

void Sprite::forEachInSubtree(const std::function<void(DisplayObject&)>& visit) {
  visit(*this);
  // Taken after visit(*this), so children that visit adds here are walked too.
  core::Snapshot<DisplayObjectPtr> snapshot(children_);
  for (const auto& c : snapshot) c->forEachInSubtree(visit);
}

}  // namespace gpu
