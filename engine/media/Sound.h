#pragma once

#include <memory>

#include "media/SoundChannel.h"

namespace media {

// A loaded clip; made by SoundLibrary. Any number of its playbacks may
// overlap, each on a channel of its own.
class Sound : public std::enable_shared_from_this<Sound> {
 public:
  Sound(std::shared_ptr<SoundBackend> backend, ClipId clip, std::shared_ptr<ChannelTable> channels);
  ~Sound();
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  // Plays from the start; null when no channel is free.
  std::shared_ptr<SoundChannel> play(double volume = 1.0);

 private:
  std::shared_ptr<SoundBackend> backend_;
  ClipId clip_;
  std::shared_ptr<ChannelTable> channels_;
};

}  // namespace media
