#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Signal.h"
#include "display/Sprite.h"

namespace game {

// The base of every screen: a container of the GPU tree with the lifecycle
// the main class drives. Every override calls the base operation, which
// records its name in lastAction; the screen switch compares that text.
class BasicView : public gpu::Sprite {
 public:
  BasicView() = default;

  // The content is built and the screen can be shown without loading.
  bool loaded = false;
  // The last lifecycle operation that ran; none on a new screen.
  std::optional<std::string> lastAction;
  // Dispatched by the screen with itself when its load has finished building.
  core::Signal<const std::shared_ptr<BasicView>&> onLoadComplete;

  // The screen's class name without its namespace, as the frame figures name it.
  std::string_view className() const;

  virtual void load() { lastAction = "load"; }
  virtual void unload() { lastAction = "unload"; }
  virtual void onPreActivate() { lastAction = "preActivate"; }
  virtual void onActivate() { lastAction = "Activate"; }
  virtual void onPreDeactivate() { lastAction = "PreDeactivate"; }
  virtual void onDeactivate() { lastAction = "Deactivate"; }

 protected:
  // For a screen whose content is complete: loaded, then the report.
  void completeLoad();
};

using BasicViewPtr = std::shared_ptr<BasicView>;

}  // namespace game
