#pragma once

#include <map>
#include <memory>

#include "core/Signal.h"
#include "media/SoundBackend.h"

namespace media {

class Sound;

// One playback of a sound. Dropping the object lets the sound play on.
class SoundChannel {
 public:
  SoundChannel(std::shared_ptr<const Sound> sound, std::shared_ptr<SoundBackend> backend, PlaybackId playback,
               double volume);
  SoundChannel(const SoundChannel&) = delete;
  SoundChannel& operator=(const SoundChannel&) = delete;

  // Ends the playback; it then reports no natural end. Safe to repeat.
  void stop();
  // Clamped to 0..1. Volume 0 keeps the playback running, silent.
  void setVolume(double volume);
  double volume() const { return volume_; }
  bool playing() const { return playing_; }
  PlaybackId playback() const { return playback_; }

  // The playback reached its end by itself; on the main thread.
  core::Signal<> complete;

  // Called when the backend reports this playback's natural end.
  void reachNaturalEnd();

 private:
  std::shared_ptr<const Sound> sound_;  // keeps the clip loaded while it plays
  std::shared_ptr<SoundBackend> backend_;
  PlaybackId playback_;
  double volume_;
  bool playing_ = true;
};

// Live channels by playback, so the backend's natural ends reach them.
using ChannelTable = std::map<PlaybackId, std::weak_ptr<SoundChannel>>;

}  // namespace media
