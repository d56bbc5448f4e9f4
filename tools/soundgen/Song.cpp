/*
 * Lays musical parts onto a looping track. The part methods walk notes, chords or drum patterns,
 * work out a beat, pitch and length for each sound, and pass them to play(), which converts to
 * seconds and hertz and calls the instrument. Chord parts go through tone() to turn an index into
 * a pitch. Positions are in beats from the start of the loop.
 */
#include "Song.h"

#include <cmath>

#include "Dsp.h"

namespace soundgen {

Song::Song(Key key, double bpm, int beatsPerBar, int bars)
    : key_(key),
      framesPerBeat_(std::lround(sampleRate * 60.0 / bpm)),
      beatsPerBar_(beatsPerBar),
      track_(framesPerBeat_ * beatsPerBar * bars, true) {}

double Song::seconds(double beat) const {
  // Rounding to a whole frame gives any beat one fixed time, however it is reached.
  return static_cast<double>(std::lround(beat * framesPerBeat_)) / sampleRate;
}

void Song::play(Instrument voice, double beat, int midi, double beats, double gain, float pan) {
  // The length is the difference of two rounded times, so a note held for its full length ends on
  // the frame where the next begins.
  voice(track_, {seconds(beat), midiToHz(midi), seconds(beat + beats) - seconds(beat), gain, pan});
}

int Song::tone(const Chord& chord, int index, int octave) const {
  const int size = static_cast<int>(chord.tones.size());
  // Index 5 on a triad is its fifth an octave up; index -1 is the fifth an octave down.
  const int up = index >= 0 ? index / size : -((size - 1 - index) / size);
  return chord.tones[static_cast<size_t>(index - up * size)] + 12 * (up + octave);
}

double Song::melody(const std::string& text, Instrument voice, double gain, float pan, int octave, double startBeat,
                    double legato) {
  double total = 0;
  for (const MelodyNote& n : parseMelody(text, key_, beatsPerBar_, &total)) {
    // Downbeats speak a little louder.
    const double beatInBar = std::fmod(n.beat, beatsPerBar_);
    // Bars are counted from the melody's own start, so `startBeat` should fall on a bar line for
    // accents to match the song's.
    const double accent = beatInBar < 1e-9 ? 1.0 : 0.88;
    play(voice, startBeat + n.beat, n.midi + 12 * octave, n.beats * legato, gain * accent, pan);
  }
  return total;
}

void Song::sustainedChords(const std::vector<Chord>& chords, Instrument voice, double gain, float pan, int octave,
                           double startBeat) {
  for (const Chord& c : chords)
    for (size_t i = 0; i < c.tones.size(); ++i)
      play(voice, startBeat + c.beat, tone(c, static_cast<int>(i), octave), c.beats, gain,
           pan + 0.3f * (static_cast<float>(i) - 1.0f));
}

void Song::arpeggio(const std::vector<Chord>& chords, const std::vector<int>& pattern, double stepBeats,
                    Instrument voice, double gain, float pan, int octave, double ringBeats, double startBeat) {
  for (const Chord& c : chords) {
    // The pattern restarts on each chord and must not be empty. Four beats at 0.5 give 8 steps,
    // two beats only the first 4.
    const int steps = static_cast<int>(std::lround(c.beats / stepBeats));
    for (int s = 0; s < steps; ++s) {
      const int index = pattern[static_cast<size_t>(s) % pattern.size()];
      const double accent = s == 0 ? 1.0 : 0.8;
      play(voice, startBeat + c.beat + s * stepBeats, tone(c, index, octave), ringBeats, gain * accent, pan);
    }
  }
}

void Song::bassFigure(const std::vector<Chord>& chords, const std::vector<std::pair<double, int>>& figure,
                      double noteBeats, Instrument voice, double gain, int octave, double startBeat) {
  for (const Chord& c : chords)
    for (const auto& [beat, index] : figure)
      if (beat < c.beats - 1e-9) play(voice, startBeat + c.beat + beat, tone(c, index, octave), noteBeats, gain, 0.0f);
}

void Song::strum(const std::vector<Chord>& chords, const std::vector<double>& beats, double holdBeats,
                 Instrument voice, double gain, float pan, int octave, double startBeat) {
  for (const Chord& c : chords)
    for (const double beat : beats) {
      // Hits beyond a shorter chord are skipped so they do not sound over the next one.
      if (beat >= c.beats - 1e-9) continue;
      for (size_t i = 0; i < c.tones.size(); ++i) {
        // 12 ms between strings.
        const double when = startBeat + c.beat + beat + 0.012 * i / seconds(1.0);
        play(voice, when, tone(c, static_cast<int>(i), octave), holdBeats, gain, pan);
      }
    }
}

void Song::drums(const std::string& bar, double stepBeats, Instrument voice, double gain, float pan, int fromBar,
                 int toBar, int midi) {
  for (int b = fromBar; b < toBar; ++b)
    for (size_t s = 0; s < bar.size(); ++s) {
      // Any other character counts as a rest. The pattern's length times `stepBeats` should equal
      // a bar.
      const double level = bar[s] == 'X' ? 1.0 : bar[s] == 'x' ? 0.75 : bar[s] == 'o' ? 0.45 : 0.0;
      if (level > 0) play(voice, b * beatsPerBar_ + s * stepBeats, midi, stepBeats, gain * level, pan);
    }
}

}  // namespace soundgen
