#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "media/Sound.h"
#include "media/WorkerQueue.h"

namespace media {

// The packaged sounds, by name: <soundsDirectory>/<name>.ogg, or .wav when
// there is no OGG of that name. A sound loaded on the spot (an effect) is
// loaded once and kept; one loaded in the background (a song, whose decoded
// samples take megabytes) is kept only while someone holds it, and loaded
// again when asked for after that. The library takes the backend's
// natural-end reports, so a backend serves one library.
class SoundLibrary {
 public:
  using Delivery = std::function<void(const std::shared_ptr<Sound>&)>;

  SoundLibrary(std::filesystem::path soundsDirectory, std::shared_ptr<SoundBackend> backend);

  // Null when the sound is missing or cannot be decoded; errorOf tells why.
  std::shared_ptr<Sound> sound(const std::string& name);
  // As sound(), but a sound not yet loaded is read and decoded on a worker
  // thread, and onLoaded gets it on a later loop turn; at once when it is
  // already loaded. The library does not keep what it loads this way.
  // Needs a current core::Loop.
  void loadInBackground(const std::string& name, Delivery onLoaded);
  std::string errorOf(const std::string& name) const;

 private:
  struct Entry {
    std::shared_ptr<Sound> kept;
    std::weak_ptr<Sound> held;
    std::string error;
    std::shared_ptr<Sound> sound() const { return kept ? kept : held.lock(); }
    // A live sound or a lasting error: nothing to load again.
    bool settled() const { return kept || !held.expired() || !error.empty(); }
  };
  struct Clip {
    std::optional<ClipId> clip;
    std::string error;
  };
  Clip loadClip(const std::string& name) const;
  // The sound made of a loaded clip, kept for good or only noted.
  std::shared_ptr<Sound> enter(const std::string& name, const Clip& loaded, bool keep);

  std::filesystem::path directory_;
  std::shared_ptr<SoundBackend> backend_;
  std::shared_ptr<ChannelTable> channels_;
  std::map<std::string, Entry> loaded_;
  // Who waits for each sound being decoded in the background.
  std::map<std::string, std::vector<Delivery>> waiting_;
  // Last, so its continuations stop before the rest goes.
  WorkerQueue worker_;
};

}  // namespace media
