#include "vector/Stage.h"

#include <algorithm>

#include "core/Snapshot.h"
#include "vector/BandedDraw.h"
#include "vector/Draw.h"
#include "vector/InkBounds.h"
#include "vector/MouseEvent.h"

namespace vec {
namespace {

// A large area's bands are at least this tall: enough rows to share among
// the threads that draw each one.
constexpr int kLeastBandRows = 256;

// Enough for a moving button or a spinner, redrawn frame after frame, or
// for the four squares of the paint grain such a thing may reach.
std::size_t keptAreaPixels(int grain) {
  return std::max<std::size_t>(256 * 256, 4 * static_cast<std::size_t>(grain) * static_cast<std::size_t>(grain));
}

bool maskCovers(const DisplayObject& mask, Point global);

// Deepest visible object whose content lies under the point.
DisplayObject* deepestAt(DisplayObject& object, const Matrix& toGlobal, Point global) {
  if (!object.visible() || object.isMask()) return nullptr;
  if (object.mask() && !maskCovers(*object.mask(), global)) return nullptr;
  if (const auto* list = object.children()) {
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
      DisplayObject& child = **it;
      if (DisplayObject* hit = deepestAt(child, child.localMatrix().then(toGlobal), global)) return hit;
    }
  }
  const Matrix inverse = toGlobal.inverted();
  if (std::abs(toGlobal.determinant()) > 1e-12 && object.hitContent(inverse.transform(global))) return &object;
  return nullptr;
}

bool coversAt(const DisplayObject& object, const Matrix& toGlobal, Point global) {
  if (std::abs(toGlobal.determinant()) > 1e-12 && object.hitContent(toGlobal.inverted().transform(global)))
    return true;
  if (const auto* list = object.children())
    for (const auto& child : *list)
      if (coversAt(*child, child->localMatrix().then(toGlobal), global)) return true;
  return false;
}

bool maskCovers(const DisplayObject& mask, Point global) { return coversAt(mask, mask.matrixTo(nullptr), global); }

// The only child that shows anything; null when none or several do.
const DisplayObjectPtr* onlyShowingChild(const DisplayObject& parent) {
  const DisplayObjectPtr* only = nullptr;
  if (const auto* list = parent.children()) {
    for (const auto& child : *list) {
      if (!child->visible() || child->isMask() || !inkUnder(*child, child->localMatrix())) continue;
      if (only) return nullptr;
      only = &child;
    }
  }
  return only;
}

// From the stage down, each the only child that shows anything of the one
// above. Their alphas fade the whole surface as one only while each above
// paints nothing itself and mixes in no effect or colour of its own.
std::vector<std::shared_ptr<const DisplayObject>> objectsShowingAlone(const DisplayObject& stage) {
  std::vector<std::shared_ptr<const DisplayObject>> alone;
  const DisplayObject* above = &stage;
  while (!above->inkBounds()) {
    const DisplayObjectPtr* only = onlyShowingChild(*above);
    if (!only || !(*only)->colorTransform().onlyScalesAlpha()) break;
    alone.push_back(*only);
    above = only->get();
    if (!above->filters().empty() || above->mask() || !above->colorTransform().isIdentity()) break;
  }
  return alone;
}

bool holds(const std::vector<std::shared_ptr<const DisplayObject>>& objects, const DisplayObject* object) {
  return std::any_of(objects.begin(), objects.end(), [object](const auto& o) { return o.get() == object; });
}

}  // namespace

Stage::Stage(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      fullWidth_(width_),
      fullHeight_(height_),
      damage_(width_, height_) {}

void Stage::setSize(int width, int height) {
  width = std::max(0, width);
  height = std::max(0, height);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  damage_ = Damage(width_, height_, paintGrain_);
  redrawAll_ = true;
}

void Stage::setPaintGrain(int pixels) {
  pixels = std::max(1, pixels);
  if (pixels == paintGrain_) return;
  paintGrain_ = pixels;
  // What was noted so far was not grown: it all goes again, whole.
  damage_ = Damage(width_, height_, paintGrain_);
  redrawAll_ = true;
}

void Stage::setFullScreenSize(int width, int height) {
  fullWidth_ = std::max(0, width);
  fullHeight_ = std::max(0, height);
}

DisplayObject* Stage::objectUnder(Point devicePx) {
  DisplayObject* hit = nullptr;
  if (const auto* list = children()) {
    for (auto it = list->rbegin(); it != list->rend() && !hit; ++it)
      hit = deepestAt(**it, (*it)->localMatrix(), devicePx);
  }
  while (hit && !(hit->interactive() && hit->mouseEnabled())) hit = hit->parent();
  return hit;
}

void Stage::bubble(const std::string& type, DisplayObject* target, Point devicePx) {
  // Hold the whole chain: listeners may take objects off the stage.
  core::Snapshot<std::shared_ptr<DisplayObject>> chain;
  for (DisplayObject* o = target; o; o = o->parent())
    if (auto held = o->weak_from_this().lock()) chain.items().push_back(std::move(held));
  if (chain.items().empty()) return;
  MouseEvent event(type, devicePx, target->globalToLocal(devicePx));
  for (const auto& o : chain) {
    o->dispatchEvent(event);
    if (event.propagationStopped) break;
  }
}

bool Stage::feedPointer(const plat::PointerEvent& event) {
  if (event.id != 0) return false;
  const Point p = event.devicePx;
  DisplayObject* under = objectUnder(p);
  DisplayObject* target = under ? under : this;
  switch (event.kind) {
    case plat::PointerEvent::Kind::Down:
      pressed_ = target->weak_from_this();
      bubble("mouseDown", target, p);
      break;
    case plat::PointerEvent::Kind::Move:
      bubble("mouseMove", target, p);
      break;
    case plat::PointerEvent::Kind::Up: {
      const auto pressed = pressed_.lock();
      pressed_.reset();
      bubble("mouseUp", target, p);
      // A click needs the press and the release on the same object, still on stage.
      if (pressed && pressed.get() == target && target->stage() == this) bubble("click", target, p);
      break;
    }
  }
  return under != nullptr;
}

void Stage::noteChange(const DisplayObject& object) {
  if (redrawAll_) return;
  auto held = object.weak_from_this();
  if (held.expired()) {
    redrawAll_ = true;
    return;
  }
  // Only the first change before a render counts: later states were never drawn.
  auto [entry, fresh] = changing_.try_emplace(&object, held);
  if (!fresh) {
    if (!entry->second.expired()) return;
    entry->second = std::move(held);  // another object at the address of a dead one
  }
  if (const auto area = inkOnRoot(object)) damage_.add(*area);
}

bool Stage::leavesAlphaOut(const DisplayObject& object) const {
  return std::any_of(alphaLeftOut_.begin(), alphaLeftOut_.end(),
                     [&object](const auto& held) { return held.lock().get() == &object; });
}

void Stage::refindAlphaLeftOut() {
  const auto now = objectsShowingAlone(*this);
  // An object that joins or leaves while see-through is drawn otherwise from now on.
  for (const auto& held : alphaLeftOut_) {
    const auto object = held.lock();
    if (object && object->alpha() < 1 && !holds(now, object.get()) && object->root() == this)
      if (const auto area = inkOnRoot(*object)) damage_.add(*area);
  }
  for (const auto& object : now)
    if (object->alpha() < 1 && !leavesAlphaOut(*object))
      if (const auto area = inkOnRoot(*object)) damage_.add(*area);
  alphaLeftOut_.assign(now.begin(), now.end());
  alphaLeftOutNow_.clear();
  for (const auto& object : now) alphaLeftOutNow_.push_back(object.get());
}

void Stage::repaintShown() {
  for (const core::Rect& area : shown_) damage_.add(area);
}

void Stage::paintArea(const core::Rect& area, const AreaSink& paint) {
  const int w = static_cast<int>(area.width), h = static_cast<int>(area.height);
  if (w <= 0 || h <= 0 || !paint) return;
  if (static_cast<std::size_t>(w) * static_cast<std::size_t>(h) > keptAreaPixels(paintGrain_)) {
    // A large area goes in bands of whole grains: no picture of the whole
    // area exists, and each band is handed on while the next is drawn.
    areaPixels_.reset();
    const int rows = paintGrain_ * ((kLeastBandRows + paintGrain_ - 1) / paintGrain_);
    drawInBands(*this, area, rows, alphaLeftOutNow_, paint);
    return;
  }
  // Unfilled: drawArea clears every row itself, on the threads that draw it.
  if (!areaPixels_ || areaPixels_->width() != w || areaPixels_->height() != h)
    areaPixels_ = std::make_unique<media::Bitmap>(media::Bitmap::Unfilled{}, w, h);
  drawArea(*areaPixels_, *this, {area.x, area.y}, alphaLeftOutNow_);
  paint(area, *areaPixels_);
}

bool Stage::render(const AreaSink& paint) {
  // Only a change can make other objects show alone; the fade itself is no change.
  const bool changed = redrawAll_ || !changing_.empty();
  for (const auto& [address, held] : changing_) {
    const auto object = held.lock();
    if (object && object->root() == this)
      if (const auto area = inkOnRoot(*object)) damage_.add(*area);
  }
  changing_.clear();
  if (changed) refindAlphaLeftOut();
  surfaceAlpha_ = 1;
  for (const auto& held : alphaLeftOut_)
    if (const auto object = held.lock()) surfaceAlpha_ *= std::clamp(object->alpha(), 0.0, 1.0);
  if (redrawAll_) {
    redrawAll_ = false;
    damage_.take();
    damage_.addEverything();
  }
  redrawn_ = damage_.take();
  if (redrawn_.empty()) return false;
  for (const core::Rect& area : redrawn_) paintArea(area, paint);
  Damage shown(width_, height_);
  if (const auto* list = children())
    for (const auto& child : *list)
      if (const auto area = inkOnRoot(*child)) shown.add(*area);
  shown_ = shown.take();
  return true;
}

}  // namespace vec
