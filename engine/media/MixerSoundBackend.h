#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "core/Scheduler.h"
#include "media/SoundBackend.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace media {

// Sounds on the audio device through SDL2_mixer, one playback per mixer
// channel. An OGG file longer than the streaming length (a song) is not
// decoded at all but streams from its file on the mixer's one music stream,
// so a song costs no memory for its samples; like a busy channel, the stream
// gives no playback to such a clip while another plays. The mixer reports every finished
// channel and stream on its audio thread (and inside a halt on the main
// thread); those reports are posted to the loop, and only a playback that is
// still current there counts as a natural end. SDL_AUDIODRIVER=dummy gives a
// device that plays in real time without sound, for CI. One backend can be
// open at a time, and the loop that was current at open() must outlive it.
class MixerSoundBackend final : public SoundBackend, public std::enable_shared_from_this<MixerSoundBackend> {
 public:
  static constexpr double kStreamedSeconds = 20;

  // None, with the reason in error, when no audio device can be opened.
  static std::shared_ptr<MixerSoundBackend> open(int channels, std::string& error,
                                                 double streamedSeconds = kStreamedSeconds);
  ~MixerSoundBackend() override;
  MixerSoundBackend(const MixerSoundBackend&) = delete;
  MixerSoundBackend& operator=(const MixerSoundBackend&) = delete;

  std::optional<ClipId> loadClip(const std::filesystem::path& file, std::string& error) override;
  void freeClip(ClipId clip) override;
  std::optional<PlaybackId> play(ClipId clip, double volume) override;
  void stop(PlaybackId playback) override;
  void setVolume(PlaybackId playback, double volume) override;

 private:
  struct Channel {
    bool busy = false;
    uint64_t serial = 0;
    PlaybackId playback = 0;
    ClipId clip = 0;
  };
  MixerSoundBackend(int channels, core::Scheduler& scheduler, double streamedSeconds);
  static void channelFinished(int channel);
  static void streamFinished();
  void finished(int channel, uint64_t serial);
  void streamEnded(uint64_t serial);
  void haltStream();
  Channel* channelOf(PlaybackId playback);
  void halt(int channel);

  core::Scheduler& scheduler_;
  std::vector<Channel> channels_;
  // Per channel, the serial of its latest start; read by the audio thread.
  std::unique_ptr<std::atomic<uint64_t>[]> serials_;
  // loadClip adds to the clips from any thread.
  std::mutex clipsMutex_;
  struct Clip {
    Mix_Chunk* chunk = nullptr;
    // A streamed clip's file, and its stream once it has first played.
    std::filesystem::path streamFile;
    _Mix_Music* stream = nullptr;
    // The samples of a clip decoded here; the chunk only points at them.
    std::vector<int16_t> samples;
  };
  std::map<ClipId, Clip> clips_;
  double streamedSeconds_;
  // The music stream's playback, and the serial of its latest start, read by the audio thread.
  Channel stream_;
  std::atomic<uint64_t> streamSerial_{0};
  ClipId lastClip_ = 0;
  PlaybackId lastPlayback_ = 0;
};

}  // namespace media
