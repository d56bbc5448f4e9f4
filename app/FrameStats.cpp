/*
 * Writes a line to a text file after each presented frame, and further lines whenever a load is
 * reported. Frames arrive through a loop hook held for the object's lifetime, loads through direct
 * calls, and both share one open file.
 */
#include "FrameStats.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "ResidentMemory.h"

namespace app {

FrameStats::FrameStats(const std::filesystem::path& file, core::Loop& loop, const gpu::Renderer& renderer,
                       ScreenName screen)
    : out_(std::fopen(file.c_str(), "w")),
      loop_(loop),
      renderer_(renderer),
      screen_(std::move(screen)),
      uploadsBefore_(renderer.uploads()) {
  if (!out_) throw std::runtime_error("cannot write " + file.string() + ": " + std::strerror(errno));
  // After the frame is presented, so that its draw calls are known.
  hook_ = loop_.addHook(core::Phase::Present, [this] { frame(); });
}

FrameStats::~FrameStats() {
  // The hook goes first, so that no frame can write to a closed file.
  loop_.removeHook(hook_);
  std::fclose(out_);
}

void FrameStats::frame() {
  const std::string_view screen = screen_();
  const uint64_t uploads = renderer_.uploads();
  // Frames count from 0. A string_view need not end in a null, hence the explicit length for the
  // name.
  std::fprintf(out_, "frame %llu %.*s %.3f %d %llu\n", static_cast<unsigned long long>(frames_++),
               static_cast<int>(screen.size()), screen.data(), loop_.frameWorkCpuMillis(), renderer_.drawCalls(),
               static_cast<unsigned long long>(uploads - uploadsBefore_));
  // The renderer's count is a running total, so each line reports only the growth since the line
  // before.
  uploadsBefore_ = uploads;
}

void FrameStats::load(std::string_view what, double millis) {
  std::fprintf(out_, "load %.*s %.1f\n", static_cast<int>(what.size()), what.data(), millis);
  if (const auto resident = residentKilobytes())
    std::fprintf(out_, "memory %.*s %llu\n", static_cast<int>(what.size()), what.data(),
                 static_cast<unsigned long long>(*resident));
}

}  // namespace app
