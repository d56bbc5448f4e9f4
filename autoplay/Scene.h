#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Geometry.h"
#include "display/DisplayObject.h"
#include "display/Engine.h"
#include "vector/Stage.h"

namespace autoplay {

// What a player sees, read from the two displays: the clips on the classic
// stage above, the screens on the GPU tree's root below, and where their
// named parts lie on the screen, in device pixels.
class Scene {
 public:
  Scene(gpu::Engine& engine, vec::Stage& classicStage) : engine_(engine), classic_(classicStage) {}

  // The start-up splash or the loading overlay is up.
  bool splashUp() const { return classicPart("progres_mc") != nullptr; }
  bool loadingUp() const { return classicPart("whiteBackground_mc") != nullptr; }

  // The first visible classic part of that name, searched from the top clip down.
  vec::DisplayObject* classicPart(std::string_view name) const;
  std::optional<core::Point> classicCentre(std::string_view name) const;

  // The one screen on the root when no switch is under way, fully shown;
  // empty while screens cross-fade or none is up.
  std::string settledScreen() const;
  // The screen of that name on the root.
  gpu::DisplayObject* screen(std::string_view name) const;

  // The first object of that name under `from`, parents first, that is
  // visible and not fully transparent, nor any of its parents up to `from`.
  static gpu::DisplayObject* find(gpu::DisplayObject& from, std::string_view name);
  // The first visible button under `from` whose label reads `text`.
  static gpu::DisplayObject* findLabelled(gpu::DisplayObject& from, std::string_view text);
  // The centre of an object's bounds on the screen.
  core::Point centreOf(const gpu::DisplayObject& object) const;
  core::Point stageToDevice(core::Point stagePoint) const;

 private:
  gpu::Engine& engine_;
  vec::Stage& classic_;
};

}  // namespace autoplay
