/*
 * Keeps an ordered list of shared children and the parent links that point back up, with the
 * sprite's own graphics beneath them. Adding, removing and replacing keep both sides in step, call
 * invalidate on the children concerned and, on a stage, send stage events. Listeners run in the
 * middle of these operations and may change the tree, hence the copied lists, the held pointers
 * and the repeated lookups.
 */
#include "vector/Sprite.h"

#include <algorithm>

#include "vector/Stage.h"

namespace vec {

void broadcastStageEvent(DisplayObject& object, const std::string& type) {
  // Keep the object alive while listeners run; they may drop the last owner.
  const auto keep = object.weak_from_this().lock();
  core::Event event(type);
  object.dispatchEvent(event);
  if (const auto* list = object.children()) {
    // Listeners may add or remove children, so the loop walks a copy, which also keeps each child
    // alive.
    const auto snapshot = *list;
    for (const auto& child : snapshot) broadcastStageEvent(*child, type);
  }
}

Sprite::Sprite() {
  graphics_.onChange = [this] { invalidate(); };
}

Sprite::~Sprite() {
  // parent_ is a plain pointer and would dangle in children that outlive the sprite.
  for (const auto& c : children_)
    if (c->parent_ == this) c->parent_ = nullptr;
}

void Sprite::addChild(DisplayObjectPtr child) { addChildAt(std::move(child), numChildren()); }

void Sprite::addChildAt(DisplayObjectPtr child, int index) {
  if (!child || child.get() == this) return;
  // Taking in an ancestor would close a loop, and walks up parent_ would never end.
  if (const auto* asSprite = dynamic_cast<const Sprite*>(child.get()); asSprite && asSprite->contains(this)) return;
  if (child->parent_ == this) {
    child->invalidate();
    const auto it = std::find(children_.begin(), children_.end(), child);
    children_.erase(it);
    // The index counts positions after the erase: with A, B, C, moving A to 3 is clamped to 2 and
    // gives B, C, A.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    return;
  }
  if (child->parent_) child->parent_->removeChild(child.get());
  // removeChild may have run listeners that changed this list, so the index is clamped only now.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, child);
  child->parent_ = this;
  child->invalidate();
  if (stage()) broadcastStageEvent(*child, "addedToStage");
}

void Sprite::detach(std::size_t index) {
  DisplayObjectPtr child = children_[index];
  // The event goes out before the unlinking, so listeners still find the child on the stage.
  if (stage()) {
    broadcastStageEvent(*child, "removedFromStage");
    // A listener may have moved it meanwhile.
    if (child->parent_ != this) return;
  }
  child->invalidate();
  children_.erase(std::find(children_.begin(), children_.end(), child));
  child->parent_ = nullptr;
}

void Sprite::removeChild(DisplayObject* child) {
  const int index = getChildIndex(child);
  if (index >= 0) detach(static_cast<std::size_t>(index));
}

void Sprite::removeChildAt(int index) {
  if (index >= 0 && index < numChildren()) detach(static_cast<std::size_t>(index));
}

void Sprite::removeChildren() {
  while (!children_.empty()) detach(children_.size() - 1);
}

DisplayObject* Sprite::getChildAt(int index) const { return childAt(index).get(); }

DisplayObject* Sprite::getChildByName(std::string_view name) const { return childByName(name).get(); }

DisplayObjectPtr Sprite::childAt(int index) const {
  if (index < 0 || index >= numChildren()) return nullptr;
  return children_[static_cast<std::size_t>(index)];
}

DisplayObjectPtr Sprite::childByName(std::string_view name) const {
  for (const auto& c : children_)
    if (c->name() == name) return c;
  return nullptr;
}

int Sprite::getChildIndex(const DisplayObject* child) const {
  for (std::size_t i = 0; i < children_.size(); ++i)
    if (children_[i].get() == child) return static_cast<int>(i);
  return -1;
}

bool Sprite::contains(const DisplayObject* descendant) const {
  for (const DisplayObject* o = descendant; o; o = o->parent_)
    if (o == this) return true;
  return false;
}

void Sprite::replaceChildren(std::vector<DisplayObjectPtr> next) {
  const auto in = [](const std::vector<DisplayObjectPtr>& list, const DisplayObjectPtr& c) {
    return std::find(list.begin(), list.end(), c) != list.end();
  };
  const bool onStage = stage() != nullptr;
  const auto before = children_;
  for (const auto& c : before) c->invalidate();
  // Those that leave hear removedFromStage while children_ is still the old list; addedToStage
  // waits until the new list and parents are set.
  for (const auto& c : before) {
    if (in(next, c)) continue;
    if (onStage) broadcastStageEvent(*c, "removedFromStage");
    if (c->parent_ == this) c->parent_ = nullptr;
  }
  std::vector<DisplayObjectPtr> joining;
  for (const auto& c : next) {
    // A child that stays gets no addedToStage, unless a listener above took it away meanwhile;
    // then it counts as joining.
    if (in(before, c) && c->parent_ == this) continue;
    if (c->parent_ && c->parent_ != this) c->parent_->removeChild(c.get());
    joining.push_back(c);
  }
  for (const auto& c : next) c->parent_ = this;
  children_ = std::move(next);
  for (const auto& c : children_) c->invalidate();
  if (onStage)
    for (const auto& c : joining) broadcastStageEvent(*c, "addedToStage");
}

void Sprite::renderContent(const RenderContext& ctx) const {
  if (graphics_.empty()) return;
  cairo_save(ctx.cr);
  if (applyMatrix(ctx.cr, ctx.matrix)) graphics_.render(ctx.cr, ctx.color);
  cairo_restore(ctx.cr);
}

void Sprite::dispose() {
  if (disposed()) return;
  const auto keep = weak_from_this().lock();
  DisplayObject::dispose();
  // A copy is walked so that children_ may change while a child is being disposed.
  const auto list = children_;
  for (const auto& c : list) c->dispose();
  children_.clear();
  graphics_.clear();
}

}  // namespace vec
