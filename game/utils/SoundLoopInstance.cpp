#include "game/utils/SoundLoopInstance.h"

#include "core/Application.h"

namespace game {

namespace {
std::shared_ptr<media::SoundLibrary>& theLibrary() {
  static std::shared_ptr<media::SoundLibrary> library;
  return library;
}

std::shared_ptr<media::Sound> soundNamed(const std::string& name) {
  media::SoundLibrary* library = SoundLoopInstance::library();
  // Without a library, or for a missing clip, the game plays on in silence.
  return library ? library->sound(name) : nullptr;
}
}  // namespace

void SoundLoopInstance::setLibrary(std::shared_ptr<media::SoundLibrary> library) {
  theLibrary() = std::move(library);
}

media::SoundLibrary* SoundLoopInstance::library() { return theLibrary().get(); }

std::shared_ptr<media::SoundLibrary> SoundLoopInstance::sharedLibrary() { return theLibrary(); }

SoundLoopInstance::SoundLoopInstance(const std::string& soundName, Load load) {
  auto& app = core::Application::instance();
  app.deactivated.add(this, [this] { onDeactivateApp(); });
  app.activated.add(this, [this] { onActivateApp(); });
  media::SoundLibrary* library = SoundLoopInstance::library();
  if (load == Load::now || !library) {
    sound_ = soundNamed(soundName);
    return;
  }
  arrived_ = false;
  library->loadInBackground(soundName, [self = std::weak_ptr<SoundLoopInstance*>(self_)](const auto& sound) {
    if (const auto instance = self.lock()) (*instance)->onArrival(sound);
  });
}

void SoundLoopInstance::onArrival(std::shared_ptr<media::Sound> sound) {
  sound_ = std::move(sound);
  arrived_ = true;
  // Asked to play before the sound was there: it starts now, unless it was
  // stopped or the application is away meanwhile.
  if (playing_ && activated_ && volume_ != 0) onSoundComplete();
}

SoundLoopInstance::~SoundLoopInstance() {
  auto& app = core::Application::instance();
  app.deactivated.remove(this);
  app.activated.remove(this);
  dropChannelListener();
  if (channel_) channel_->stop();
}

void SoundLoopInstance::dropChannelListener() {
  if (channel_) channel_->complete.remove(channelComplete_);
  channelComplete_ = {};
}

void SoundLoopInstance::onSoundComplete() {
  dropChannelListener();
  channel_ = sound_ ? sound_->play() : nullptr;
  if (channel_) channelComplete_ = channel_->complete.add([this] { onSoundComplete(); });
  applyVolume(volume_);
}

void SoundLoopInstance::play() {
  if (playing_) return;
  playing_ = true;
  // Asked for while the application is away: it sounds from the return on, once.
  activated_ = !away_;
  if (away_) return;
  onSoundComplete();
}

void SoundLoopInstance::stop() {
  playing_ = false;
  if (channel_) channel_->stop();
}

void SoundLoopInstance::setSoundVolume(double volume) {
  // With nothing looping there is no playback to change: keep the value for the next one.
  if (!playing_ || !activated_) {
    volume_ = volume;
    return;
  }
  const bool wasSilent = volume_ == 0;
  volume_ = volume;
  if (volume != 0 && wasSilent) {
    onSoundComplete();
    return;
  }
  applyVolume(volume);
}

void SoundLoopInstance::applyVolume(double volume) {
  if (!channel_) return;
  if (volume == 0) {
    dropChannelListener();
    channel_->stop();
  }
  channel_->setVolume(volume);
}

void SoundLoopInstance::onDeactivateApp() {
  away_ = true;
  if (!playing_ || !activated_) return;
  activated_ = false;
  if (channel_) channel_->stop();
}

void SoundLoopInstance::onActivateApp() {
  away_ = false;
  if (!playing_ || activated_) return;
  activated_ = true;
  onSoundComplete();
}

std::shared_ptr<media::SoundChannel> SoundLoopInstance::playOnce(const std::string& soundName) {
  const auto sound = soundNamed(soundName);
  return sound ? sound->play() : nullptr;
}

}  // namespace game
