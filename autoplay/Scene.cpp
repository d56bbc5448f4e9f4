/*
 * Answers questions about what is on the screen, for a player that works from the displays alone.
 * It searches two separate trees, the classic stage and the engine's root, by name or label, and
 * turns what it finds into points to touch. The pointers it returns belong to those trees, so they
 * are for use at once, not for keeping.
 */
#include "autoplay/Scene.h"

#include <functional>

#include "display/Button.h"
#include "display/Sprite.h"

namespace autoplay {

namespace {
// Hidden and fully transparent things are not there for a player.
bool seen(const gpu::DisplayObject& object) { return object.visible() && object.alpha() > 0; }

// Searches depth first and never matches the starting object itself. A hidden child is skipped
// with everything under it, but unlike seen() this ignores transparency.
vec::DisplayObject* findClassic(const vec::DisplayObject& from, std::string_view name) {
  const auto* children = from.children();
  if (!children) return nullptr;
  // Top-most first, as a player sees them.
  for (auto it = children->rbegin(); it != children->rend(); ++it) {
    vec::DisplayObject& child = **it;
    if (!child.visible()) continue;
    if (child.name() == name) return &child;
    if (auto* found = findClassic(child, name)) return found;
  }
  return nullptr;
}
}  // namespace

vec::DisplayObject* Scene::classicPart(std::string_view name) const { return findClassic(classic_, name); }

// The centre is returned in the coordinates getBounds gives, without the conversion that centreOf
// applies.
std::optional<core::Point> Scene::classicCentre(std::string_view name) const {
  const vec::DisplayObject* part = classicPart(name);
  if (!part) return std::nullopt;
  const core::Rect b = part->getBounds(nullptr);
  return core::Point{b.x + b.width / 2, b.y + b.height / 2};
}

// Gives an empty name while no single screen is settled, so a caller can simply wait for a name to
// appear.
std::string Scene::settledScreen() const {
  const auto* root = dynamic_cast<const gpu::Sprite*>(engine_.root().get());
  if (!root) return {};
  const gpu::DisplayObject* shown = nullptr;
  for (const auto& child : root->children()) {
    // The background has no name; every screen has.
    if (child->name().empty()) continue;
    // Two named children at once mean that one screen is replacing another.
    if (shown) return {};
    shown = child.get();
  }
  // A lone screen still below full opacity is fading and does not count yet.
  return shown && shown->alpha() >= 1 ? shown->name() : std::string{};
}

gpu::DisplayObject* Scene::screen(std::string_view name) const {
  const auto* root = dynamic_cast<const gpu::Sprite*>(engine_.root().get());
  return root ? root->childByName(name).get() : nullptr;
}

// The object itself is tried first, then its children in list order, each with its whole subtree
// before the next.
gpu::DisplayObject* Scene::find(gpu::DisplayObject& from, std::string_view name) {
  if (!seen(from)) return nullptr;
  if (from.name() == name) return &from;
  if (auto* sprite = dynamic_cast<gpu::Sprite*>(&from))
    for (const auto& child : sprite->children())
      if (auto* found = find(*child, name)) return found;
  return nullptr;
}

// A button with another text does not end the search: its own children are still looked through.
gpu::DisplayObject* Scene::findLabelled(gpu::DisplayObject& from, std::string_view text) {
  if (!seen(from)) return nullptr;
  if (auto* button = dynamic_cast<gpu::Button*>(&from); button && button->text() == text) return button;
  if (auto* sprite = dynamic_cast<gpu::Sprite*>(&from))
    for (const auto& child : sprite->children())
      if (auto* found = findLabelled(*child, text)) return found;
  return nullptr;
}

core::Point Scene::stageToDevice(core::Point stagePoint) const {
  // Only the opposite conversion is on offer, so two device points are converted and the line
  // through them inverted, each axis by itself; this holds for scaling and shifting, not for
  // rotation. If (0, 0) maps to (-50, 0) and (1000, 1000) to (450, 500), stage point (200, 100)
  // becomes device point (500, 200).
  const core::Point origin = engine_.deviceToStage({0, 0});
  const core::Point far = engine_.deviceToStage({1000, 1000});
  return {(stagePoint.x - origin.x) * 1000 / (far.x - origin.x), (stagePoint.y - origin.y) * 1000 / (far.y - origin.y)};
}

// The bounds are taken as stage units, then converted, since touches are placed in device units.
core::Point Scene::centreOf(const gpu::DisplayObject& object) const {
  const gpu::Rect b = object.bounds(nullptr);
  return stageToDevice({b.x + b.width / 2, b.y + b.height / 2});
}

}  // namespace autoplay
