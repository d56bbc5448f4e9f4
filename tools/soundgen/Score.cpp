/*
 * Turns the text of tunes and chord lists into timed MIDI notes. Both parsers split the text at
 * white space, keep a running position in beats from zero, and ask Key::note for pitches.
 * Malformed input throws, so a typo stops the build of a song.
 */
#include "Score.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace soundgen {

int Key::note(int degree, int accidental) const {
  const int zeroBased = degree - 1;
  // Plain division rounds toward zero, so degrees below 1 need their own form to round down.
  // Degree -2, written "5,", has zeroBased -3: octave -1 and step 4, the fifth degree one octave
  // lower.
  const int octave = zeroBased >= 0 ? zeroBased / 7 : -((6 - zeroBased) / 7);
  const int step = zeroBased - 7 * octave;
  return tonic + 12 * octave + scale[static_cast<size_t>(step)] + accidental;
}

namespace {

std::vector<std::string> tokens(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> out;
  for (std::string token; in >> token;) out.push_back(token);
  return out;
}

}  // namespace

std::vector<MelodyNote> parseMelody(const std::string& text, const Key& key, int beatsPerBar, double* totalBeats) {
  std::vector<MelodyNote> notes;
  double beat = 0;
  double barStart = 0;
  int bar = 1;
  for (const std::string& token : tokens(text)) {
    if (token == "|") {
      // Lengths are summed as doubles, hence the tolerance instead of an exact comparison.
      if (std::abs(beat - barStart - beatsPerBar) > 1e-9)
        throw std::runtime_error("bar " + std::to_string(bar) + " holds " + std::to_string(beat - barStart) + " beats");
      barStart = beat;
      ++bar;
      continue;
    }
    size_t at = 0;
    int degree = 0;
    int accidental = 0;
    if (token[0] == 'r') {
      at = 1;
    } else {
      degree = token[0] - '0';
      if (degree < 1 || degree > 7) throw std::runtime_error("bad melody token " + token);
      at = 1;
      // Marks add up in any order until the colon, so "1''" is degree 15, two octaves up.
      for (; at < token.size() && token[at] != ':'; ++at) {
        switch (token[at]) {
          case '#': ++accidental; break;
          case 'b': --accidental; break;
          case '\'': degree += 7; break;
          case ',': degree -= 7; break;
          default: throw std::runtime_error("bad melody token " + token);
        }
      }
    }
    const double beats = at < token.size() && token[at] == ':' ? std::stod(token.substr(at + 1)) : 1.0;
    if (degree != 0) notes.push_back({beat, beats, key.note(degree, accidental)});
    beat += beats;
  }
  // Text that ends in "|" has nothing left over here; a last bar without its bar line must still
  // be full.
  if (std::abs(beat - barStart) > 1e-9 && std::abs(beat - barStart - beatsPerBar) > 1e-9)
    throw std::runtime_error("last bar holds " + std::to_string(beat - barStart) + " beats");
  if (totalBeats) *totalBeats = beat;
  return notes;
}

std::vector<Chord> parseChords(const std::string& text, const Key& key, int beatsPerBar) {
  std::vector<Chord> chords;
  double barStart = 0;
  for (const std::string& bar : tokens(text)) {
    std::vector<std::string> parts;
    std::stringstream split(bar);
    for (std::string part; std::getline(split, part, '/');) parts.push_back(part);
    // "1/6" in a four-beat bar gives two chords of 2 beats.
    const double beats = static_cast<double>(beatsPerBar) / parts.size();
    for (size_t i = 0; i < parts.size(); ++i) {
      const std::string& part = parts[i];
      const int degree = part[0] - '0';
      if (degree < 1 || degree > 7) throw std::runtime_error("bad chord " + part);
      Chord chord{barStart + i * beats, beats, key.note(degree), {}};
      int third = key.note(degree + 2);
      // The check for 3 semitones leaves a chord that already has a major third unchanged. In D
      // minor "5M" has root 69 and third 72, raised to 73.
      if (part.find('M') != std::string::npos && third - chord.root == 3) ++third;
      chord.tones = {chord.root, third, key.note(degree + 4)};
      if (part.find('7') != std::string::npos) chord.tones.push_back(key.note(degree + 6));
      chords.push_back(chord);
    }
    barStart += beatsPerBar;
  }
  return chords;
}

}  // namespace soundgen
