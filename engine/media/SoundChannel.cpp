/*
 * Follows one playback until stop or its natural end, whichever comes first; that one clears
 * playing_, and the other then does nothing.
 */
#include "media/SoundChannel.h"

#include <algorithm>

namespace media {

SoundChannel::SoundChannel(std::shared_ptr<const Sound> sound, std::shared_ptr<SoundBackend> backend,
                           PlaybackId playback, double volume)
    : sound_(std::move(sound)), backend_(std::move(backend)), playback_(playback), volume_(std::clamp(volume, 0.0, 1.0)) {}

void SoundChannel::stop() {
  if (!playing_) return;
  playing_ = false;
  backend_->stop(playback_);
}

void SoundChannel::setVolume(double volume) {
  volume_ = std::clamp(volume, 0.0, 1.0);
  if (playing_) backend_->setVolume(playback_, volume_);
}

void SoundChannel::reachNaturalEnd() {
  if (!playing_) return;
  // Cleared before the dispatch, so listeners already see the channel as ended.
  playing_ = false;
  complete.dispatch();
}

}  // namespace media
