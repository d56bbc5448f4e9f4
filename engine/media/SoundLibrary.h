#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "media/Sound.h"

namespace media {

// The packaged sounds, by name: <soundsDirectory>/<name>.ogg, or .wav when
// there is no OGG of that name. Each is loaded once, on first use. The
// library takes the backend's natural-end reports, so a backend serves one
// library.
class SoundLibrary {
 public:
  SoundLibrary(std::filesystem::path soundsDirectory, std::shared_ptr<SoundBackend> backend);

  // Null when the sound is missing or cannot be decoded; errorOf tells why.
  std::shared_ptr<Sound> sound(const std::string& name);
  std::string errorOf(const std::string& name) const;

 private:
  struct Entry {
    std::shared_ptr<Sound> sound;
    std::string error;
  };
  std::filesystem::path directory_;
  std::shared_ptr<SoundBackend> backend_;
  std::shared_ptr<ChannelTable> channels_;
  std::map<std::string, Entry> loaded_;
};

}  // namespace media
