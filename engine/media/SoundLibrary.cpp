/*
 * Turns names into sounds through the backend and remembers the outcome, errors included, in
 * loaded_. The immediate and the background path both finish in enter, which keeps the sound for
 * the first and only a weak reference for the second. In the background just loadClip runs on the
 * worker; the maps are updated in the continuation, back on the loop.
 */
#include "media/SoundLibrary.h"

namespace media {

SoundLibrary::SoundLibrary(std::filesystem::path soundsDirectory, std::shared_ptr<SoundBackend> backend)
    : directory_(std::move(soundsDirectory)), backend_(std::move(backend)), channels_(std::make_shared<ChannelTable>()) {
  // The listener shares ownership of the table and does not capture the library, so the table
  // lasts as long as the listener does.
  backend_->setNaturalEndListener([channels = channels_](PlaybackId playback) {
    const auto found = channels->find(playback);
    if (found == channels->end()) return;
    const auto channel = found->second.lock();
    // Erased before the channel is told, since a listener of its end may play another sound and so
    // change the table.
    channels->erase(found);
    if (channel) channel->reachNaturalEnd();
  });
}

// Runs on the worker thread too, so it reads only directory_ and backend_ and leaves the maps
// alone.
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

std::shared_ptr<Sound> SoundLibrary::enter(const std::string& name, const Clip& loaded, bool keep) {
  Entry& entry = loaded_[name];
  // An error stored here settles the name, so a failed load is not tried again.
  entry.error = loaded.error;
  if (!loaded.clip) return nullptr;
  auto sound = std::make_shared<Sound>(backend_, *loaded.clip, channels_);
  if (keep) entry.kept = sound;
  entry.held = sound;
  return sound;
}

std::shared_ptr<Sound> SoundLibrary::sound(const std::string& name) {
  if (const auto found = loaded_.find(name); found != loaded_.end() && found->second.settled())
    return found->second.sound();
  return enter(name, loadClip(name), true);
}

void SoundLibrary::loadInBackground(const std::string& name, Delivery onLoaded) {
  if (const auto found = loaded_.find(name); found != loaded_.end() && found->second.settled()) {
    onLoaded(found->second.sound());
    return;
  }
  auto& waiting = waiting_[name];
  waiting.push_back(std::move(onLoaded));
  // Only the first waiter submits a task; later ones join its list.
  if (waiting.size() > 1) return;
  worker_.submit([this, name](const std::atomic<bool>&) -> WorkerQueue::Continuation {
    Clip loaded = loadClip(name);
    return [this, name, loaded = std::move(loaded)] {
      // Moved out of the map first, so a callback may ask for more sounds without disturbing this
      // loop.
      const auto waiters = std::move(waiting_[name]);
      waiting_.erase(name);
      std::shared_ptr<Sound> sound;
      // A use on the main thread in the meantime loaded it already.
      if (const auto found = loaded_.find(name); found != loaded_.end() && found->second.settled()) {
        // No Sound owns this second clip, so nothing else would free it.
        if (loaded.clip) backend_->freeClip(*loaded.clip);
        sound = found->second.sound();
      } else {
        sound = enter(name, loaded, false);
      }
      // Held here until every waiter has it: with no waiter left it goes at once.
      for (const auto& deliver : waiters) deliver(sound);
    };
  });
}

std::string SoundLibrary::errorOf(const std::string& name) const {
  const auto found = loaded_.find(name);
  return found == loaded_.end() ? std::string() : found->second.error;
}

}  // namespace media
