#include "media/SoundLibrary.h"

namespace media {

SoundLibrary::SoundLibrary(std::filesystem::path soundsDirectory, std::shared_ptr<SoundBackend> backend)
    : directory_(std::move(soundsDirectory)), backend_(std::move(backend)), channels_(std::make_shared<ChannelTable>()) {
  backend_->setNaturalEndListener([channels = channels_](PlaybackId playback) {
    const auto found = channels->find(playback);
    if (found == channels->end()) return;
    const auto channel = found->second.lock();
    channels->erase(found);
    if (channel) channel->reachNaturalEnd();
  });
}

SoundLibrary::Clip SoundLibrary::loadClip(const std::string& name) const {
  Clip loaded;
  std::filesystem::path file = directory_ / (name + ".ogg");
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) file.replace_extension(".wav");
  if (name.empty() || name.find('/') != std::string::npos || !std::filesystem::is_regular_file(file, ec)) {
    loaded.error = "no sound named \"" + name + "\" in " + directory_.string();
    return loaded;
  }
  loaded.clip = backend_->loadClip(file, loaded.error);
  return loaded;
}

const SoundLibrary::Entry& SoundLibrary::keep(const std::string& name, const Clip& loaded) {
  Entry& entry = loaded_[name];
  entry.error = loaded.error;
  if (loaded.clip) entry.sound = std::make_shared<Sound>(backend_, *loaded.clip, channels_);
  return entry;
}

std::shared_ptr<Sound> SoundLibrary::sound(const std::string& name) {
  if (const auto found = loaded_.find(name); found != loaded_.end()) return found->second.sound;
  return keep(name, loadClip(name)).sound;
}

void SoundLibrary::loadInBackground(const std::string& name, Delivery onLoaded) {
  if (const auto found = loaded_.find(name); found != loaded_.end()) {
    onLoaded(found->second.sound);
    return;
  }
  auto& waiting = waiting_[name];
  waiting.push_back(std::move(onLoaded));
  if (waiting.size() > 1) return;
  worker_.submit([this, name](const std::atomic<bool>&) -> WorkerQueue::Continuation {
    Clip loaded = loadClip(name);
    return [this, name, loaded = std::move(loaded)] {
      const auto waiters = std::move(waiting_[name]);
      waiting_.erase(name);
      // A use on the main thread in the meantime loaded it already.
      if (const auto found = loaded_.find(name); found != loaded_.end()) {
        if (loaded.clip) backend_->freeClip(*loaded.clip);
      } else {
        keep(name, loaded);
      }
      const auto sound = loaded_[name].sound;
      for (const auto& deliver : waiters) deliver(sound);
    };
  });
}

std::string SoundLibrary::errorOf(const std::string& name) const {
  const auto found = loaded_.find(name);
  return found == loaded_.end() ? std::string() : found->second.error;
}

}  // namespace media
