/*
 * Checks the Ogg decoder against SDL_mixer's own loader and against damaged files. The first test
 * opens the mixer in the layout the decoder is expected to give, 44100 Hz 16-bit stereo, and
 * compares the samples byte for byte. The second feeds decode() files that hold no complete song
 * and looks for the file's name in the error text.
 */
#include "media/OggPcm.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "TempDir.h"

namespace media {
namespace {

const std::filesystem::path kSounds = MOSSBANK_SOURCE_ASSETS "/sounds";

std::vector<uint8_t> bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// What the decoder must agree with: the mixer's own loader, on the silent device.
TEST(OggPcmTest, GivesTheMixersOwnSamplesInTheMixersLayout) {
  // Must come before the audio subsystem starts, because SDL picks its driver then.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
  Mix_Init(MIX_INIT_OGG);
  // Mix_LoadWAV converts to the format opened here, so any other one would make the byte
  // comparison fail.
  ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  for (const char* name : {"soundfx1.ogg", "clockfxa.ogg"}) {
    SCOPED_TRACE(name);
    std::string error;
    const auto pcm = OggPcm::decode(kSounds / name, error);
    ASSERT_TRUE(pcm) << error;
    EXPECT_EQ(pcm->rate, 44100);
    EXPECT_EQ(pcm->channels, 2);
    Mix_Chunk* reference = Mix_LoadWAV((kSounds / name).c_str());
    ASSERT_NE(reference, nullptr) << Mix_GetError();
    // alen counts bytes, while samples holds one int16_t for each channel of each frame.
    ASSERT_EQ(pcm->samples.size() * sizeof(int16_t), reference->alen);
    EXPECT_EQ(std::memcmp(pcm->samples.data(), reference->abuf, reference->alen), 0);
    Mix_FreeChunk(reference);
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TEST(OggPcmTest, AFileThatIsNoSongIsAnErrorAndACutOneKeepsWhatItHolds) {
  TempDir dir;
  const std::vector<uint8_t> whole = bytesOf(kSounds / "soundfx9.ogg");
  ASSERT_GT(whole.size(), 4096u);
  dir.write("text.ogg", "this is not audio");
  dir.write("empty.ogg", "");
  // Far too short to hold the headers a decoder needs before any sound.
  dir.write("head.ogg", std::span(whole.data(), 64));
  for (const char* name : {"text.ogg", "empty.ogg", "head.ogg", "absent.ogg"}) {
    SCOPED_TRACE(name);
    std::string error;
    EXPECT_FALSE(OggPcm::decode(dir / name, error));
    EXPECT_NE(error.find(name), std::string::npos) << error;
  }

  std::string error;
  const auto full = OggPcm::decode(kSounds / "soundfx9.ogg", error);
  ASSERT_TRUE(full) << error;
  dir.write("cut.ogg", std::span(whole.data(), whole.size() / 2));
  const auto cut = OggPcm::decode(dir / "cut.ogg", error);
  // Both outcomes are allowed: a shorter song, or an error that names the file.
  if (cut) {
    // Whatever a cut file gives is the song's own beginning, never more.
    ASSERT_LE(cut->samples.size(), full->samples.size());
    EXPECT_TRUE(std::equal(cut->samples.begin(), cut->samples.end(), full->samples.begin()));
  } else {
    EXPECT_NE(error.find("cut.ogg"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace media
