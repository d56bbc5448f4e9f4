#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string_view>

#include "core/Loop.h"
#include "display/Renderer.h"

namespace app {

// The game's own figures as plain text, a line a frame:
//   frame N SCREEN CPU_MS DRAW_CALLS UPLOADS
// SCREEN the current screen's class, CPU_MS the main thread's CPU time for
// the frame's own work (presenting left out), DRAW_CALLS the draw calls one
// pass over the frame takes (a frame passes only over what changed),
// UPLOADS the textures sent to the GPU during the frame; and a line a load
// or screen switch:
//   load WHAT MS
// followed by the process's resident memory in KiB just then:
//   memory WHAT KB
class FrameStats {
 public:
  using ScreenName = std::function<std::string_view()>;

  // Throws std::runtime_error when the file cannot be written.
  FrameStats(const std::filesystem::path& file, core::Loop& loop, const gpu::Renderer& renderer, ScreenName screen);
  ~FrameStats();
  FrameStats(const FrameStats&) = delete;
  FrameStats& operator=(const FrameStats&) = delete;

  void load(std::string_view what, double millis);

 private:
  void frame();

  std::FILE* out_;
  core::Loop& loop_;
  const gpu::Renderer& renderer_;
  ScreenName screen_;
  core::HookId hook_;
  uint64_t uploadsBefore_;
  uint64_t frames_ = 0;
};

}  // namespace app
