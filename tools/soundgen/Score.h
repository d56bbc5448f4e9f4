#pragma once

#include <array>
#include <string>
#include <vector>

namespace soundgen {

using Scale = std::array<int, 7>;
inline constexpr Scale major{0, 2, 4, 5, 7, 9, 11};
inline constexpr Scale minor{0, 2, 3, 5, 7, 8, 10};
inline constexpr Scale dorian{0, 2, 3, 5, 7, 9, 10};

struct Key {
  int tonic;  // MIDI note of degree 1
  Scale scale;

  // MIDI note of a 1-based scale degree (8 is the octave above), raised or
  // lowered by `accidental` semitones.
  int note(int degree, int accidental = 0) const;
};

struct MelodyNote {
  double beat;   // from the start of the melody
  double beats;  // length
  int midi;
};

// Melody text: tokens "<degree>[#|b][' or , per octave][:beats]" or "r[:beats]"
// for a rest; beats default to 1; "|" marks bar lines, and every bar must fill
// `beatsPerBar` (a typo in a tune throws instead of shifting all after it).
std::vector<MelodyNote> parseMelody(const std::string& text, const Key& key, int beatsPerBar, double* totalBeats = nullptr);

struct Chord {
  double beat;
  double beats;
  int root;               // MIDI, in the key's octave
  std::vector<int> tones;  // root position triad (plus seventh), MIDI
};

// Chord text: one token per bar, a diatonic degree "1".."7" with an optional
// "M" (major third) or "7" (add the seventh); "a/b" splits a bar in two.
std::vector<Chord> parseChords(const std::string& text, const Key& key, int beatsPerBar);

}  // namespace soundgen
