#pragma once

#include <memory>
#include <string>

#include "core/Signal.h"
#include "media/SoundChannel.h"
#include "media/SoundLibrary.h"

namespace game {

// A looping sound (music, the clock tick), restarted at each natural end.
// It falls silent while the application is in the background and, if it was
// still meant to play, starts again from its beginning on return. playOnce
// plays an effect a single time.
class SoundLoopInstance {
 public:
  // The packaged sounds the game plays; set once at start-up (tests set their own).
  static void setLibrary(std::shared_ptr<media::SoundLibrary> library);
  static media::SoundLibrary* library();
  static std::shared_ptr<media::SoundLibrary> sharedLibrary();

  explicit SoundLoopInstance(const std::string& soundName);
  ~SoundLoopInstance();
  SoundLoopInstance(const SoundLoopInstance&) = delete;
  SoundLoopInstance& operator=(const SoundLoopInstance&) = delete;

  void play();
  void stop();
  double soundVolume() const { return volume_; }
  void setSoundVolume(double volume);

  // Plays the named sound once from its beginning; none when it could not start.
  static std::shared_ptr<media::SoundChannel> playOnce(const std::string& soundName);

  bool isPlaying() const { return playing_; }
  const std::shared_ptr<media::SoundChannel>& channel() const { return channel_; }

  double maxVolume = 1;
  bool soundFadedIn = false;

 private:
  void onSoundComplete();
  void applyVolume(double volume);
  void dropChannelListener();
  void onDeactivateApp();
  void onActivateApp();

  std::shared_ptr<media::Sound> sound_;
  std::shared_ptr<media::SoundChannel> channel_;
  core::Connection channelComplete_;
  double volume_ = 1;
  bool playing_ = false;
  bool activated_ = true;
  // Between the application's deactivate and activate notifications.
  bool away_ = false;
};

}  // namespace game
