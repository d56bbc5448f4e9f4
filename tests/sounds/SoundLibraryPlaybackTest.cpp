#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "PackagedSounds.h"
#include "core/Loop.h"
#include "media/MixerSoundBackend.h"
#include "media/SoundLibrary.h"

namespace {

// The game's own path to its sounds: the library by name, on the mixer.
class PackagedSoundsThroughTheLibrary : public testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }

  void SetUp() override {
    std::string error;
    backend = media::MixerSoundBackend::open(static_cast<int>(packagedSounds().size()), error);
    ASSERT_NE(backend, nullptr) << error;
    library = std::make_unique<media::SoundLibrary>(std::string(MOSSBANK_SOURCE_ASSETS) + "/sounds", backend);
  }

  core::Loop loop;  // real clock: the dummy device plays in real time
  std::shared_ptr<media::MixerSoundBackend> backend;
  std::unique_ptr<media::SoundLibrary> library;
};

TEST_F(PackagedSoundsThroughTheLibrary, EveryNameLoads) {
  for (const PackagedSound& s : packagedSounds())
    EXPECT_NE(library->sound(s.name), nullptr) << s.name << ": " << library->errorOf(s.name);
}

// Music is too long to wait for; every one-shot plays, all at once, to its
// natural end.
TEST_F(PackagedSoundsThroughTheLibrary, EveryOneShotPlaysToItsEnd) {
  std::vector<std::shared_ptr<media::SoundChannel>> channels;
  std::vector<std::string> names;
  int ended = 0;
  for (const PackagedSound& s : packagedSounds()) {
    if (s.loops) continue;
    const auto sound = library->sound(s.name);
    ASSERT_NE(sound, nullptr) << s.name << ": " << library->errorOf(s.name);
    channels.push_back(sound->play());
    ASSERT_NE(channels.back(), nullptr) << s.name << " found no channel";
    channels.back()->complete.add([&] { ++ended; });
    names.push_back(s.name);
  }
  // Generous for the longest jingle (under 6 s).
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  while (ended < static_cast<int>(channels.size()) && std::chrono::steady_clock::now() < deadline) {
    loop.runOneFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  for (size_t i = 0; i < channels.size(); ++i) EXPECT_FALSE(channels[i]->playing()) << names[i] << " never ended";
}

}  // namespace
