#include "media/MixerSoundBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "core/Loop.h"
#include "media/OggPcm.h"

namespace media {

namespace {

// The mixer's finished-channel callback carries no user data.
struct CallbackTarget {
  core::Scheduler* scheduler = nullptr;
  std::weak_ptr<MixerSoundBackend> backend;
  std::atomic<uint64_t>* serials = nullptr;
  std::atomic<uint64_t>* streamSerial = nullptr;
  int channels = 0;
};
CallbackTarget target;
bool backendOpen = false;

int mixerVolume(double volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)); }

}  // namespace

std::shared_ptr<MixerSoundBackend> MixerSoundBackend::open(int channels, std::string& error, double streamedSeconds) {
  if (backendOpen) {
    error = "the mixer is already open";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = std::string("audio: ") + SDL_GetError();
    return nullptr;
  }
  // The OGG decoder is set up here rather than lazily by the first load, so
  // loads on several threads never race over setting it up.
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = std::string("mixer: ") + Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  channels = Mix_AllocateChannels(std::max(1, channels));
  std::shared_ptr<MixerSoundBackend> backend(
      new MixerSoundBackend(channels, core::Loop::current().scheduler(), streamedSeconds));
  target = {&backend->scheduler_, backend, backend->serials_.get(), &backend->streamSerial_, channels};
  backendOpen = true;
  // Set under the mixer's lock, so the audio thread sees the target filled in.
  Mix_ChannelFinished(&MixerSoundBackend::channelFinished);
  Mix_HookMusicFinished(&MixerSoundBackend::streamFinished);
  return backend;
}

MixerSoundBackend::MixerSoundBackend(int channels, core::Scheduler& scheduler, double streamedSeconds)
    : scheduler_(scheduler), channels_(static_cast<std::size_t>(channels)),
      serials_(new std::atomic<uint64_t>[static_cast<std::size_t>(channels)]), streamedSeconds_(streamedSeconds) {
  for (int i = 0; i < channels; ++i) serials_[i] = 0;
}

MixerSoundBackend::~MixerSoundBackend() {
  // After this returns the callback is not running and never runs again.
  Mix_ChannelFinished(nullptr);
  Mix_HookMusicFinished(nullptr);
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [id, clip] : clips_) {
    if (clip.chunk) Mix_FreeChunk(clip.chunk);
    if (clip.stream) Mix_FreeMusic(clip.stream);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  target = {};
  backendOpen = false;
}

void MixerSoundBackend::channelFinished(int channel) {
  // Audio thread, mixer lock held.
  if (!target.scheduler || channel < 0 || channel >= target.channels) return;
  const uint64_t serial = target.serials[channel].load();
  target.scheduler->post([backend = target.backend, channel, serial] {
    if (auto self = backend.lock()) self->finished(channel, serial);
  });
}

void MixerSoundBackend::streamFinished() {
  // Audio thread, mixer lock held; or inside a halt.
  if (!target.scheduler || !target.streamSerial) return;
  const uint64_t serial = target.streamSerial->load();
  target.scheduler->post([backend = target.backend, serial] {
    if (auto self = backend.lock()) self->streamEnded(serial);
  });
}

void MixerSoundBackend::streamEnded(uint64_t serial) {
  if (!stream_.busy || stream_.serial != serial) return;
  stream_.busy = false;
  reportNaturalEnd(stream_.playback);
}

void MixerSoundBackend::haltStream() {
  stream_.busy = false;
  Mix_HaltMusic();
}

void MixerSoundBackend::finished(int channel, uint64_t serial) {
  Channel& c = channels_[static_cast<std::size_t>(channel)];
  // A stop or a newer start has already moved the channel on.
  if (!c.busy || c.serial != serial) return;
  c.busy = false;
  reportNaturalEnd(c.playback);
}

std::optional<ClipId> MixerSoundBackend::loadClip(const std::filesystem::path& file, std::string& error) {
  Clip loaded;
  if (file.extension() == ".ogg" && OggPcm::seconds(file).value_or(0) > streamedSeconds_) {
    // Opened at its first playback, on the main thread: the mixer's loader
    // leaves per-thread error state behind on any other thread.
    loaded.streamFile = file;
  } else if (file.extension() == ".ogg") {
    // Decoded here into a buffer of the clip's own length: the mixer's
    // loader grows its buffer as it goes and holds two copies at the end.
    std::optional<OggPcm> pcm = OggPcm::decode(file, error);
    if (!pcm) return std::nullopt;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_S16SYS && rate == pcm->rate &&
        channels == pcm->channels) {
      loaded.samples = std::move(pcm->samples);
      loaded.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(loaded.samples.data()),
                                       static_cast<Uint32>(loaded.samples.size() * sizeof(int16_t)));
    }
  }
  // Other files, and songs in another rate or layout, which the mixer converts.
  const bool streamed = !loaded.streamFile.empty();
  if (!streamed && !loaded.chunk && loaded.samples.empty()) loaded.chunk = Mix_LoadWAV(file.c_str());
  if (!streamed && !loaded.chunk) {
    error = file.filename().string() + ": " + Mix_GetError();
    return std::nullopt;
  }
  std::lock_guard lock(clipsMutex_);
  clips_[++lastClip_] = std::move(loaded);
  return lastClip_;
}

void MixerSoundBackend::freeClip(ClipId clip) {
  std::lock_guard lock(clipsMutex_);
  const auto found = clips_.find(clip);
  if (found == clips_.end()) return;
  for (std::size_t i = 0; i < channels_.size(); ++i)
    if (channels_[i].busy && channels_[i].clip == clip) halt(static_cast<int>(i));
  if (stream_.busy && stream_.clip == clip) haltStream();
  if (found->second.chunk) Mix_FreeChunk(found->second.chunk);
  if (found->second.stream) Mix_FreeMusic(found->second.stream);
  clips_.erase(found);
}

std::optional<PlaybackId> MixerSoundBackend::play(ClipId clip, double volume) {
  Mix_Chunk* chunk = nullptr;
  _Mix_Music* stream = nullptr;
  {
    std::lock_guard lock(clipsMutex_);
    const auto found = clips_.find(clip);
    if (found == clips_.end()) return std::nullopt;
    Clip& held = found->second;
    if (!held.streamFile.empty() && !held.stream) held.stream = Mix_LoadMUS(held.streamFile.c_str());
    if (!held.streamFile.empty() && !held.stream) return std::nullopt;
    chunk = held.chunk;
    stream = held.stream;
  }
  if (stream) {
    // One stream, like a channel: none while it plays.
    if (stream_.busy) return std::nullopt;
    stream_.serial = ++streamSerial_;
    Mix_VolumeMusic(mixerVolume(volume));
    if (Mix_PlayMusic(stream, 0) < 0) return std::nullopt;
    stream_.busy = true;
    stream_.playback = ++lastPlayback_;
    stream_.clip = clip;
    return stream_.playback;
  }
  const auto free = std::find_if(channels_.begin(), channels_.end(), [](const Channel& c) { return !c.busy; });
  if (free == channels_.end()) return std::nullopt;
  const int channel = static_cast<int>(free - channels_.begin());

  // Bump the serial before the start, so a report of this playback's end
  // carries it.
  free->serial = ++serials_[channel];
  Mix_Volume(channel, mixerVolume(volume));
  if (Mix_PlayChannel(channel, chunk, 0) < 0) return std::nullopt;
  free->busy = true;
  free->playback = ++lastPlayback_;
  free->clip = clip;
  return free->playback;
}

void MixerSoundBackend::halt(int channel) {
  channels_[static_cast<std::size_t>(channel)].busy = false;
  // Returns after the mixer has let go of the channel; its report, posted
  // from inside this call, finds the channel no longer busy.
  Mix_HaltChannel(channel);
}

void MixerSoundBackend::stop(PlaybackId playback) {
  if (stream_.busy && stream_.playback == playback) haltStream();
  else if (Channel* c = channelOf(playback)) halt(static_cast<int>(c - channels_.data()));
}

void MixerSoundBackend::setVolume(PlaybackId playback, double volume) {
  if (stream_.busy && stream_.playback == playback) Mix_VolumeMusic(mixerVolume(volume));
  else if (Channel* c = channelOf(playback)) Mix_Volume(static_cast<int>(c - channels_.data()), mixerVolume(volume));
}

MixerSoundBackend::Channel* MixerSoundBackend::channelOf(PlaybackId playback) {
  const auto found =
      std::find_if(channels_.begin(), channels_.end(), [&](const Channel& c) { return c.busy && c.playback == playback; });
  return found == channels_.end() ? nullptr : &*found;
}

}  // namespace media
