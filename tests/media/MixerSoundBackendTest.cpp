/*
 * Plays clips through the mixer backend in real time, using a SoundLibrary that reads a temporary
 * directory. Each test opens a backend, hands it to a library, asks that for a sound by file name
 * without extension, and owns a loop that must be turned before end-of-clip callbacks arrive.
 * Short clips share the channels counted in open(), while clips past the streaming length share a
 * single stream. A natural end must be reported exactly once and a stop() not at all, so the
 * playback tests keep turning the loop after the end they wait for.
 */
#include "media/MixerSoundBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "LoopPump.h"
#include "TempDir.h"
#include "core/Loop.h"
#include "media/SoundLibrary.h"

namespace media {
namespace {

using testing::pumpFor;
using testing::pumpUntil;

// A mono 16-bit PCM WAV of a sine tone.
std::vector<uint8_t> toneWav(int millis, int rate = 22050) {
  // At the default rate 150 ms gives 22050 * 150 / 1000 = 3307 samples, the fraction dropped. The
  // product is 32-bit, so a tone must stay under about 194 seconds.
  const uint32_t samples = static_cast<uint32_t>(rate) * millis / 1000;
  std::vector<uint8_t> out;
  auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i))); };
  auto u16 = [&](uint16_t v) { out.push_back(uint8_t(v)); out.push_back(uint8_t(v >> 8)); };
  auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
  // The size field counts what follows it: 4 bytes of WAVE, 24 of the fmt chunk and 8 of the data
  // header make 36, then two bytes a sample.
  tag("RIFF"); u32(36 + samples * 2); tag("WAVE");
  tag("fmt "); u32(16); u16(1); u16(1); u32(static_cast<uint32_t>(rate)); u32(static_cast<uint32_t>(rate) * 2); u16(2); u16(16);
  tag("data"); u32(samples * 2);
  for (uint32_t i = 0; i < samples; ++i) u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.06))));
  return out;
}

// Run by hand, the binary still gets the silent device that ctest asks for.
class MixerBackendTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

TEST_F(MixerBackendTest, PlaysARealClipToItsNaturalEndAndAStoppedOneReportsNone) {
  core::Loop loop;  // real clock: the device plays in real time
  TempDir dir;
  dir.write("beep.wav", toneWav(150));
  std::string error;
  const auto backend = MixerSoundBackend::open(4, error);
  ASSERT_NE(backend, nullptr) << error;
  std::string again;
  EXPECT_EQ(MixerSoundBackend::open(4, again), nullptr) << "one mixer at a time";

  SoundLibrary library(dir.path(), backend);
  const auto beep = library.sound("beep");
  ASSERT_NE(beep, nullptr) << library.errorOf("beep");

  const auto stopped = beep->play(0.5);
  const auto played = beep->play(0.5);
  ASSERT_TRUE(stopped && played);
  int stoppedEnds = 0, playedEnds = 0;
  stopped->complete.add([&] { ++stoppedEnds; });
  played->complete.add([&] { ++playedEnds; });
  stopped->stop();

  ASSERT_TRUE(pumpUntil(loop, [&] { return playedEnds > 0; })) << "no natural end within five seconds";
  // Keep turning past the first end, since a repeated end or a late one from the stopped clip
  // would show only now.
  pumpFor(loop, std::chrono::milliseconds(100));
  EXPECT_EQ(playedEnds, 1);
  EXPECT_EQ(stoppedEnds, 0);
  EXPECT_FALSE(played->playing());

  // The channels are free again.
  for (int i = 0; i < 4; ++i) EXPECT_NE(beep->play(), nullptr) << i;
  // Four plays fill the four channels although their handles are dropped at once, so the fifth
  // finds none free.
  EXPECT_EQ(beep->play(), nullptr);
}

TEST_F(MixerBackendTest, ALongClipStreamsOnTheOneMusicStreamWhichLikeAChannelServesOnePlaybackAtATime) {
  core::Loop loop;
  TempDir dir;
  std::filesystem::copy_file(MOSSBANK_SOURCE_ASSETS "/sounds/soundfx1.ogg", dir / "tune.ogg");
  std::filesystem::copy_file(MOSSBANK_SOURCE_ASSETS "/sounds/soundfx1.ogg", dir / "other.ogg");
  std::string error;
  // So short a streaming length makes a jingle stream, as a song would.
  const auto backend = MixerSoundBackend::open(2, error, 0.01);
  ASSERT_NE(backend, nullptr) << error;
  SoundLibrary library(dir.path(), backend);
  const auto tune = library.sound("tune");
  const auto other = library.sound("other");
  ASSERT_TRUE(tune && other) << library.errorOf("tune") << library.errorOf("other");

  const auto first = tune->play();
  ASSERT_NE(first, nullptr);
  int firstEnds = 0;
  first->complete.add([&] { ++firstEnds; });
  EXPECT_EQ(other->play(), nullptr) << "the stream is taken";
  ASSERT_TRUE(pumpUntil(loop, [&] { return firstEnds > 0; })) << "the streamed clip never ended";

  // Free again; a stopped playback reports no end, and the stream serves the next.
  const auto stopped = other->play(0.5);
  ASSERT_NE(stopped, nullptr);
  int stoppedEnds = 0;
  stopped->complete.add([&] { ++stoppedEnds; });
  // The next play() follows with no loop turn between, so stop() must free the stream at once.
  stopped->stop();
  const auto again = tune->play();
  ASSERT_NE(again, nullptr);
  int againEnds = 0;
  again->complete.add([&] { ++againEnds; });
  ASSERT_TRUE(pumpUntil(loop, [&] { return againEnds > 0; }));
  pumpFor(loop, std::chrono::milliseconds(100));
  EXPECT_EQ(firstEnds, 1);
  EXPECT_EQ(stoppedEnds, 0);
  EXPECT_EQ(againEnds, 1);
  EXPECT_FALSE(again->playing());
}

TEST_F(MixerBackendTest, AnUndecodableFileIsAnError) {
  core::Loop loop;
  TempDir dir;
  dir.write("noise.ogg", "this is not audio");
  std::string error;
  const auto backend = MixerSoundBackend::open(2, error);
  ASSERT_NE(backend, nullptr) << error;
  SoundLibrary library(dir.path(), backend);
  EXPECT_EQ(library.sound("noise"), nullptr);
  EXPECT_FALSE(library.errorOf("noise").empty());
}

}  // namespace
}  // namespace media
