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

std::shared_ptr<Sound> SoundLibrary::sound(const std::string& name) {
  if (const auto found = loaded_.find(name); found != loaded_.end()) return found->second.sound;
  Entry& entry = loaded_[name];
  std::filesystem::path file = directory_ / (name + ".ogg");
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) file.replace_extension(".wav");
  if (name.empty() || name.find('/') != std::string::npos || !std::filesystem::is_regular_file(file, ec)) {
    entry.error = "no sound named \"" + name + "\" in " + directory_.string();
    return nullptr;
  }
  if (const auto clip = backend_->loadClip(file, entry.error))
    entry.sound = std::make_shared<Sound>(backend_, *clip, channels_);
  return entry.sound;
}

std::string SoundLibrary::errorOf(const std::string& name) const {
  const auto found = loaded_.find(name);
  return found == loaded_.end() ? std::string() : found->second.error;
}

}  // namespace media
