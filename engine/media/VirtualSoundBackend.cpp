/*
 * Simulates playback with timers. defineClip registers lengths by stem, loadClip copies a length
 * to a new clip id, and play sets a timeout of that length which removes the playback and reports
 * its end. Stopping a playback or freeing its clip clears the timeout, so no end is reported. The
 * mutex guards the clip data only; playing_ is used without it and belongs to the main thread.
 */
#include "media/VirtualSoundBackend.h"

#include <algorithm>

#include "core/Loop.h"

namespace media {

VirtualSoundBackend::~VirtualSoundBackend() {
  // The timeouts capture this, so none may stay pending after the object is gone.
  for (const auto& [id, p] : playing_) core::clearTimeout(p.end);
}

void VirtualSoundBackend::defineClip(const std::string& stem, double lengthMillis) {
  std::lock_guard lock(clipsMutex_);
  lengths_[stem] = lengthMillis;
}

std::optional<ClipId> VirtualSoundBackend::loadClip(const std::filesystem::path& file, std::string& error) {
  std::lock_guard lock(clipsMutex_);
  const auto found = lengths_.find(file.stem().string());
  if (found == lengths_.end()) {
    error = "no clip defined for " + file.filename().string();
    return std::nullopt;
  }
  // Ids start at 1 and each load takes a new one, so loading a file twice gives two clips to free.
  clips_[++lastClip_] = found->second;
  return lastClip_;
}

void VirtualSoundBackend::freeClip(ClipId clip) {
  std::erase_if(playing_, [clip](const auto& entry) {
    if (entry.second.clip != clip) return false;
    core::clearTimeout(entry.second.end);
    return true;
  });
  std::lock_guard lock(clipsMutex_);
  clips_.erase(clip);
}

std::size_t VirtualSoundBackend::loadedCount() const {
  std::lock_guard lock(clipsMutex_);
  return clips_.size();
}

std::optional<PlaybackId> VirtualSoundBackend::play(ClipId clip, double volume) {
  double length = 0;
  {
    std::lock_guard lock(clipsMutex_);
    const auto found = clips_.find(clip);
    if (found == clips_.end()) return std::nullopt;
    length = found->second;
  }
  // With 16 channels, a seventeenth overlapping playback is refused.
  if (playing_.size() >= static_cast<std::size_t>(channels_)) return std::nullopt;
  const PlaybackId id = ++lastPlayback_;
  const core::TimerId end = core::setTimeout(
      [this, id] {
        // Removed before the report, so a listener that plays again finds this channel free.
        playing_.erase(id);
        reportNaturalEnd(id);
      },
      length);
  playing_[id] = {clip, std::clamp(volume, 0.0, 1.0), end};
  return id;
}

void VirtualSoundBackend::stop(PlaybackId playback) {
  const auto found = playing_.find(playback);
  if (found == playing_.end()) return;
  core::clearTimeout(found->second.end);
  playing_.erase(found);
}

void VirtualSoundBackend::setVolume(PlaybackId playback, double volume) {
  const auto found = playing_.find(playback);
  if (found != playing_.end()) found->second.volume = std::clamp(volume, 0.0, 1.0);
}

std::optional<double> VirtualSoundBackend::volumeOf(PlaybackId playback) const {
  const auto found = playing_.find(playback);
  if (found == playing_.end()) return std::nullopt;
  return found->second.volume;
}

}  // namespace media
