// Synthesises every sound of the game and encodes it as OGG Vorbis.
//
//   soundgen <assets/sounds directory> [name ...]
//
// Needs `oggenc` (vorbis-tools) on the PATH. Output is deterministic: same
// code and encoder, same files.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <set>
#include <stdexcept>
#include <string>

#include "Effects.h"
#include "Loudness.h"
#include "Music.h"
#include "WavFile.h"

namespace {

using namespace soundgen;

struct Sound {
  const char* name;
  Track (*make)();
  double maxPeak;  // short ticks sit lower: their loudness is all peak
};

const Sound sounds[] = {
    {"soundfx1", click, 0.5},
    {"popSound", bubblePop, 0.55},
    {"soundfxlaserexplosion", laserExplosion, 0.89},
    {"clockfxa", clockTicks, 0.5},
    {"soundcompletefx", puzzleComplete, 0.89},
    {"soundfx9", bossAppears, 0.89},
    {"soundyouwinfx", youWin, 0.89},
    {"soundgameoverfx", gameOver, 0.89},
    {"intro_instrumental", introInstrumental, 0.89},
    {"menuTheme", menuTheme, 0.89},
    {"song1", song1, 0.89},
    {"song2", song2, 0.89},
    {"song3", song3, 0.89},
    {"song4", song4, 0.89},
    {"song5", song5, 0.89},
    {"song6", song6, 0.89},
    {"song7", song7, 0.89},
    {"intense", intense, 0.89},
};

constexpr double loudestWindowRms = 0.2;  // -14 dBFS over the loudest 300 ms

double dB(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

// Fixed per name, so oggenc does not pick a random stream serial.
unsigned serialOf(const std::string& name) {
  std::uint32_t h = 2166136261u;
  for (const char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
  return h & 0x7FFFFFFF;
}

void make(const Sound& sound, const std::string& directory) {
  Track track = sound.make();
  if (!track.looping()) fadeEdges(track, 0.002, 0.12);
  normalise(track, loudestWindowRms, sound.maxPeak);
  const Levels levels = measure(track);

  const std::string wav = directory + "/" + sound.name + ".wav";
  const std::string ogg = directory + "/" + sound.name + ".ogg";
  writeWav(wav, track);
  const std::string command = "oggenc -Q -q 3 -s " + std::to_string(serialOf(sound.name)) + " -o '" + ogg + "' '" +
                              wav + "'";
  const int status = std::system(command.c_str());
  std::remove(wav.c_str());
  if (status != 0) throw std::runtime_error("oggenc failed for " + std::string(sound.name));
  std::printf("%-22s %6.2f s  peak %6.1f dBFS  loudest 300 ms %6.1f dBFS%s\n", sound.name,
              static_cast<double>(track.frames()) / sampleRate, dB(levels.peak), dB(levels.loudestWindow),
              track.looping() ? "  (loop)" : "");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: soundgen <assets/sounds directory> [name ...]\n");
    return 2;
  }
  const std::set<std::string> only(argv + 2, argv + argc);
  try {
    for (const Sound& sound : sounds)
      if (only.empty() || only.count(sound.name)) make(sound, argv[1]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "soundgen: %s\n", error.what());
    return 1;
  }
  return 0;
}
