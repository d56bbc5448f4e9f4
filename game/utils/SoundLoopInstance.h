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

  // How a sound not yet loaded is loaded: on the spot, or decoded on a
  // worker thread, the loop sounding from its arrival if it is meant to play.
  enum class Load { now, inBackground };

  explicit SoundLoopInstance(const std::string& soundName, Load load = Load::now);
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
  // False while a background load is on its way.
  bool arrived() const { return arrived_; }
  const std::shared_ptr<media::SoundChannel>& channel() const { return channel_; }

  double maxVolume = 1;
  bool soundFadedIn = false;

 private:
  void onArrival(std::shared_ptr<media::Sound> sound);
  void onSoundComplete();
  void applyVolume(double volume);
  void dropChannelListener();
  void onDeactivateApp();
  void onActivateApp();

  std::shared_ptr<media::Sound> sound_;
  std::shared_ptr<media::SoundChannel> channel_;
  core::Connection channelComplete_;
  double volume_ = 1;
  bool arrived_ = true;
  // Lets a background load's delivery find the instance gone.
  std::shared_ptr<SoundLoopInstance*> self_ = std::make_shared<SoundLoopInstance*>(this);
  bool playing_ = false;
  bool activated_ = true;
  // Between the application's deactivate and activate notifications.
  bool away_ = false;
};

}  // namespace game
