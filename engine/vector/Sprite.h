#pragma once

#include <string_view>

#include "vector/DisplayObject.h"
#include "vector/Graphics.h"

namespace vec {

// A container with its own drawing beneath its children.
class Sprite : public DisplayObject {
 public:
  Sprite();
  // Children that live on elsewhere (held by a tween or a timer) lose their parent.
  ~Sprite() override;

  Graphics& graphics() { return graphics_; }
  const Graphics& graphics() const { return graphics_; }

  // Adding takes the child from whatever container held it before.
  void addChild(DisplayObjectPtr child);
  void addChildAt(DisplayObjectPtr child, int index);
  void removeChild(DisplayObject* child);
  void removeChildAt(int index);
  void removeChildren();
  DisplayObject* getChildAt(int index) const;
  DisplayObject* getChildByName(std::string_view name) const;
  DisplayObjectPtr childAt(int index) const;
  DisplayObjectPtr childByName(std::string_view name) const;
  int getChildIndex(const DisplayObject* child) const;
  int numChildren() const { return static_cast<int>(children_.size()); }
  bool contains(const DisplayObject* descendant) const;

  bool interactive() const override { return true; }
  const std::vector<DisplayObjectPtr>* children() const override { return &children_; }
  std::optional<Rect> contentBounds() const override { return graphics_.bounds(); }
  std::optional<Rect> inkBounds() const override { return graphics_.inkBounds(); }
  int paintedParts() const override { return graphics_.paintedParts(); }
  void renderContent(const RenderContext& ctx) const override;
  bool hitContent(Point local) const override { return graphics_.contains(local); }
  void dispose() override;

 protected:
  // Puts exactly `next` in as the children, in that order, with stage events
  // for those that leave and those that join.
  void replaceChildren(std::vector<DisplayObjectPtr> next);

 private:
  void detach(std::size_t index);

  Graphics graphics_;
  std::vector<DisplayObjectPtr> children_;
};

using SpritePtr = std::shared_ptr<Sprite>;

// Sends addedToStage or removedFromStage to the object and all below it.
void broadcastStageEvent(DisplayObject& object, const std::string& type);

}  // namespace vec
