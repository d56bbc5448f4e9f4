/*
 * Decodes the packaged sounds through SDL_mixer and measures their samples: length, loop seams,
 * edges, loudness and peaks. A global environment opens the mixer before the tests run, and
 * decode() then returns either two channels of samples or a failure text, which the tests assert
 * on before they index anything. Looping and one-shot sounds go to separate parameterised suites,
 * while loudness and download size are judged over the whole table.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "PackagedSounds.h"

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PackagedSound and not move into the unnamed one below.
void PrintTo(const PackagedSound& sound, std::ostream* out) { *out << sound.name; }

namespace {

const std::string soundsDir = std::string(MOSSBANK_SOURCE_ASSETS) + "/sounds/";
// The magnitude of the lowest 16-bit sample, so that limits can be written as fractions of full
// scale.
constexpr double fullScale = 32768.0;

// The mixer on the dummy driver, opened once. A failed assertion in set-up
// would only mark the tests skipped, so the outcome is kept for decode().
class Mixer : public testing::Environment {
 public:
  void SetUp() override {
    if (SDL_Init(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
      error = SDL_GetError();
      return;
    }
    Uint16 format = 0;
    int channels = 0;
    // The device may run at another rate than the one asked for. Lengths are computed from the
    // real rate, and decode() relies on the format and channel count checked here.
    Mix_QuerySpec(&rate, &format, &channels);
    if (format != AUDIO_S16SYS || channels != 2) error = "the mixer did not open 16-bit stereo";
  }
  void TearDown() override {
    Mix_CloseAudio();
    SDL_Quit();
  }
  static inline int rate = 0;
  static inline std::string error;
};

// googletest takes ownership of the environment; the variable exists so that the registration runs
// during static initialisation, before the tests start.
const auto* const mixer = testing::AddGlobalTestEnvironment(new Mixer);

// A sound as the mixer decodes it, 16-bit stereo at the device rate.
struct Decoded {
  // Empty means success, and then there is at least one frame.
  std::string failure;
  std::vector<std::int16_t> left, right;
  size_t frames() const { return left.size(); }
  // Needs a mixer that opened, since the rate is 0 until then.
  double seconds() const { return static_cast<double>(frames()) / Mixer::rate; }
};

Decoded decode(const std::string& name) {
  Decoded d;
  if (!Mixer::error.empty()) {
    d.failure = "no audio: " + Mixer::error;
    return d;
  }
  // Despite its name this also reads Ogg files, and it converts the samples to the format of the
  // open device.
  Mix_Chunk* chunk = Mix_LoadWAV((soundsDir + name + ".ogg").c_str());
  if (!chunk) {
    d.failure = name + ".ogg does not decode: " + Mix_GetError();
    return d;
  }
  const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
  // alen counts bytes, and a frame is two channels of two bytes: 176400 bytes are 44100 frames,
  // one second at 44100 Hz.
  for (size_t i = 0; i < chunk->alen / 4; ++i) {
    d.left.push_back(samples[2 * i]);
    d.right.push_back(samples[2 * i + 1]);
  }
  Mix_FreeChunk(chunk);
  if (d.frames() == 0) d.failure = name + ".ogg is empty";
  return d;
}

// The caller keeps from + count within the vector; a count of 0 gives 0 instead of a division by
// zero.
double rms(const std::vector<std::int16_t>& s, size_t from, size_t count) {
  double sum = 0;
  for (size_t i = from; i < from + count; ++i) sum += static_cast<double>(s[i]) * s[i];
  return count ? std::sqrt(sum / static_cast<double>(count)) : 0.0;
}

double loudestWindowRms(const Decoded& d, double windowSeconds) {
  // A sound shorter than the window is measured once, as a whole.
  const size_t window = std::min(d.frames(), static_cast<size_t>(windowSeconds * Mixer::rate));
  double loudest = 0;
  // Windows overlap by about three quarters: at 44100 Hz, 0.3 s is 13230 frames and the step 3308.
  // The + 1 keeps the loop moving when the window is under four frames. Dividing by the root of 2
  // averages the power of both channels, so 1000 on each side gives 1000, and on one side only
  // about 707.
  for (size_t from = 0; from + window <= d.frames(); from += window / 4 + 1)
    loudest = std::max(loudest, std::hypot(rms(d.left, from, window), rms(d.right, from, window)) / std::sqrt(2.0));
  return loudest;
}

std::vector<PackagedSound> soundsThat(bool loop) {
  std::vector<PackagedSound> out;
  for (const PackagedSound& s : packagedSounds())
    if (s.loops == loop) out.push_back(s);
  return out;
}

// googletest accepts only letters, digits and underscores in these names and no duplicates, so the
// packaged names have to keep to that.
std::string nameOf(const testing::TestParamInfo<PackagedSound>& info) { return info.param.name; }

class PackagedSoundFile : public testing::TestWithParam<PackagedSound> {};

TEST_P(PackagedSoundFile, DecodesWithALengthItsRoleAllows) {
  const Decoded d = decode(GetParam().name);
  ASSERT_TRUE(d.failure.empty()) << d.failure;
  const DurationRange range = allowedDuration(GetParam().role);
  EXPECT_GE(d.seconds(), range.minSeconds);
  EXPECT_LE(d.seconds(), range.maxSeconds);
}

INSTANTIATE_TEST_SUITE_P(Packaged, PackagedSoundFile, testing::ValuesIn(packagedSounds()), nameOf);

class LoopingSound : public testing::TestWithParam<PackagedSound> {};

// A loop restarts at once. Across its seam the wave must go on as it does
// anywhere near it (no click), and the end must not trail off into a gap
// before a loud start.
TEST_P(LoopingSound, HasNoClickOrGapAtTheSeam) {
  const Decoded d = decode(GetParam().name);
  ASSERT_TRUE(d.failure.empty()) << d.failure;
  const size_t n = d.frames();
  const size_t near = static_cast<size_t>(0.05 * Mixer::rate);
  const size_t tenth = static_cast<size_t>(0.1 * Mixer::rate);
  // Keeps the unsigned subtractions below from wrapping and the two measured stretches from
  // overlapping.
  ASSERT_GT(n, 2 * tenth);
  for (const auto* channel : {&d.left, &d.right}) {
    const auto& s = *channel;
    int largestStep = 0;
    for (size_t i = n - near; i + 1 < n; ++i) largestStep = std::max(largestStep, std::abs(s[i + 1] - s[i]));
    for (size_t i = 0; i + 1 < near; ++i) largestStep = std::max(largestStep, std::abs(s[i + 1] - s[i]));
    // The jump from last to first sample is held against the largest step within 50 ms on either
    // side. A largest step of 200 allows 364; the 64 leaves room for tiny jumps where the sound is
    // almost still.
    EXPECT_LE(std::abs(s[0] - s[n - 1]), largestStep * 3 / 2 + 64) << "click at the seam";

    const double end = rms(s, n - tenth, tenth);
    const double start = rms(s, 0, tenth);
    const double silence = fullScale * 0.003;  // -50 dBFS
    // A quiet start hides any gap, so it passes with whatever end. Otherwise the last 100 ms must
    // keep more than a tenth of the level of the first: a start of 2000 needs an end above 200.
    EXPECT_TRUE(start < silence || end > start / 10) << "end " << end << " trails off before start " << start;
  }
}

INSTANTIATE_TEST_SUITE_P(Packaged, LoopingSound, testing::ValuesIn(soundsThat(true)), nameOf);

class OneShotSound : public testing::TestWithParam<PackagedSound> {};

// A one-shot that starts mid-wave or is cut off at its end clicks.
TEST_P(OneShotSound, StartsAndEndsInSilence) {
  const Decoded d = decode(GetParam().name);
  ASSERT_TRUE(d.failure.empty()) << d.failure;
  const size_t edge = static_cast<size_t>(0.005 * Mixer::rate);
  ASSERT_GT(d.frames(), 2 * edge);
  for (const auto* channel : {&d.left, &d.right}) {
    // Only the very first sample is limited, to about 327, so a sharp attack may follow at once.
    // The end is averaged over its last 5 ms.
    EXPECT_LT(std::abs((*channel)[0]), fullScale * 0.01);
    EXPECT_LT(rms(*channel, d.frames() - edge, edge), fullScale * 0.003);
  }
}

INSTANTIATE_TEST_SUITE_P(Packaged, OneShotSound, testing::ValuesIn(soundsThat(false)), nameOf);

// Effects play over the music: none may stand out much above it.
TEST(PackagedSounds, NoneIsMuchLouderThanTheMusicOrClips) {
  // Two passes are needed: effects come before the music in the table, so the loudest music is
  // known only after everything is decoded.
  std::vector<std::pair<std::string, Decoded>> all;
  double music = 0;
  for (const PackagedSound& s : packagedSounds()) {
    all.emplace_back(s.name, decode(s.name));
    ASSERT_TRUE(all.back().second.failure.empty()) << all.back().second.failure;
    if (s.role == SoundRole::Music) music = std::max(music, loudestWindowRms(all.back().second, 0.3));
  }
  for (const auto& [name, d] : all) {
    // A gain of 2 dB is a factor of about 1.26, so music at 5000 lets an effect reach 6300.
    EXPECT_LE(loudestWindowRms(d, 0.3), music * 1.26) << name << " is over 2 dB above the loudest music";
    int peak = 0;
    for (const auto* channel : {&d.left, &d.right})
      for (const std::int16_t v : *channel) peak = std::max(peak, std::abs(static_cast<int>(v)));
    // Either end of the 16-bit range counts as clipping, as -32768 gives a peak of 32768.
    EXPECT_LT(peak, 32767) << name << " clips";
  }
}

TEST(PackagedSounds, FitTheDownloadBudget) {
  std::uintmax_t bytes = 0;
  for (const PackagedSound& s : packagedSounds()) {
    std::error_code error;
    const auto size = std::filesystem::file_size(soundsDir + s.name + ".ogg", error);
    EXPECT_FALSE(error) << s.name << ".ogg is missing";
    // On an error file_size returns the largest value of its type, which would wrap the sum if it
    // were added.
    if (!error) bytes += size;
  }
  EXPECT_LT(bytes, 12u * 1000 * 1000);
}

}  // namespace
