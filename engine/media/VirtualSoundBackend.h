#pragma once

#include <map>
#include <mutex>
#include <string>

#include "core/Scheduler.h"
#include "media/SoundBackend.h"

namespace media {

// Plays nothing: each playback ends by itself after its clip's length on
// the current loop's clock, through a timeout, so tests on a virtual clock
// see natural ends at exact times. Clips are known by file stem and length.
class VirtualSoundBackend final : public SoundBackend {
 public:
  explicit VirtualSoundBackend(int channels = 16) : channels_(channels) {}
  ~VirtualSoundBackend() override;

  // "click" with 120 ms serves sounds/click.ogg.
  void defineClip(const std::string& stem, double lengthMillis);

  std::optional<ClipId> loadClip(const std::filesystem::path& file, std::string& error) override;
  void freeClip(ClipId clip) override;
  std::optional<PlaybackId> play(ClipId clip, double volume) override;
  void stop(PlaybackId playback) override;
  void setVolume(PlaybackId playback, double volume) override;

  // What a test may look at.
  std::size_t playingCount() const { return playing_.size(); }
  // Clips loaded and not yet freed.
  std::size_t loadedCount() const;
  // The volume of a playback, or none once it has ended.
  std::optional<double> volumeOf(PlaybackId playback) const;

 private:
  struct Playback {
    ClipId clip;
    double volume;
    core::TimerId end;
  };

  int channels_;
  // loadClip reads the lengths and adds to the clips from any thread.
  mutable std::mutex clipsMutex_;
  std::map<std::string, double> lengths_;
  std::map<ClipId, double> clips_;
  std::map<PlaybackId, Playback> playing_;
  ClipId lastClip_ = 0;
  PlaybackId lastPlayback_ = 0;
};

}  // namespace media
