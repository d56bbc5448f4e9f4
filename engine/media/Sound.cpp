/*
 * Starts playbacks of one clip and enters each in the shared channel table, clearing out ended or
 * dropped channels on the way.
 */
#include "media/Sound.h"

#include <algorithm>

namespace media {

Sound::Sound(std::shared_ptr<SoundBackend> backend, ClipId clip, std::shared_ptr<ChannelTable> channels)
    : backend_(std::move(backend)), clip_(clip), channels_(std::move(channels)) {}

Sound::~Sound() { backend_->freeClip(clip_); }

std::shared_ptr<SoundChannel> Sound::play(double volume) {
  volume = std::clamp(volume, 0.0, 1.0);
  const auto playback = backend_->play(clip_, volume);
  if (!playback) return nullptr;
  std::erase_if(*channels_, [](const auto& entry) {
    const auto channel = entry.second.lock();
    return !channel || !channel->playing();
  });
  // The channel shares ownership of this sound, so play needs a Sound that a shared_ptr already
  // holds.
  auto channel = std::make_shared<SoundChannel>(shared_from_this(), backend_, *playback, volume);
  (*channels_)[*playback] = channel;
  return channel;
}

}  // namespace media
