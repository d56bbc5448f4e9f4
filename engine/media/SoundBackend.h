#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace media {

using ClipId = uint32_t;
using PlaybackId = uint64_t;

// Where sounds play: the audio device, or a silent stand-in on the loop's
// clock. loadClip may be called from any thread, so long clips can be
// decoded off the main thread; every other call comes from the main thread.
class SoundBackend {
 public:
  virtual ~SoundBackend() = default;

  // None, with the reason in error, when the file cannot be loaded.
  virtual std::optional<ClipId> loadClip(const std::filesystem::path& file, std::string& error) = 0;
  // Playbacks of the clip stop first, reporting no natural end.
  virtual void freeClip(ClipId clip) = 0;
  // Plays the clip from its start at a volume of 0..1; none when no channel is free.
  virtual std::optional<PlaybackId> play(ClipId clip, double volume) = 0;
  // A stopped playback reports no natural end. Ids that ended are ignored.
  virtual void stop(PlaybackId playback) = 0;
  virtual void setVolume(PlaybackId playback, double volume) = 0;

  // Told on the main thread, on a later loop turn, of each playback that
  // reached its end by itself.
  void setNaturalEndListener(std::function<void(PlaybackId)> listener) { naturalEnd_ = std::move(listener); }

 protected:
  void reportNaturalEnd(PlaybackId playback) {
    if (naturalEnd_) naturalEnd_(playback);
  }

 private:
  std::function<void(PlaybackId)> naturalEnd_;
};

}  // namespace media
