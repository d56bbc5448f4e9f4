#pragma once

#include <string>
#include <vector>

#include "Score.h"
#include "Track.h"
#include "Voices.h"

namespace soundgen {

// A looping piece laid out on a beat grid. A beat is a whole number of
// frames, so the loop is exactly `bars` bars long, with no gap at its seam.
class Song {
 public:
  Song(Key key, double bpm, int beatsPerBar, int bars);

  Track& track() { return track_; }
  const Key& key() const { return key_; }
  double seconds(double beat) const;

  // Plays a melody from `startBeat`, transposed by `octave` octaves; returns
  // its length in beats. `legato` is the held fraction of each note.
  double melody(const std::string& text, Instrument voice, double gain, float pan, int octave = 0,
                double startBeat = 0, double legato = 0.95);

  // Holds each chord for its span, voiced around `octave`.
  void sustainedChords(const std::vector<Chord>& chords, Instrument voice, double gain, float pan, int octave,
                       double startBeat = 0);

  // Broken chords: `pattern` indexes the chord's tones upwards (0 root,
  // 1 third, 2 fifth, 3 the octave root, ...), one step every `stepBeats`.
  void arpeggio(const std::vector<Chord>& chords, const std::vector<int>& pattern, double stepBeats, Instrument voice,
                double gain, float pan, int octave, double ringBeats, double startBeat = 0);

  // A bass figure per chord: pairs of (beat within the chord, tone index).
  void bassFigure(const std::vector<Chord>& chords, const std::vector<std::pair<double, int>>& figure,
                  double noteBeats, Instrument voice, double gain, int octave, double startBeat = 0);

  // Chord hits at the given beats of each chord, lightly strummed.
  void strum(const std::vector<Chord>& chords, const std::vector<double>& beats, double holdBeats, Instrument voice,
             double gain, float pan, int octave, double startBeat = 0);

  // A drum line: one character per step of `stepBeats` through each bar of
  // [fromBar, toBar): 'X' accent, 'x' hit, 'o' soft, '.' rest. Tuned drums
  // sound at `midi`.
  void drums(const std::string& bar, double stepBeats, Instrument voice, double gain, float pan, int fromBar,
             int toBar, int midi = 60);

 private:
  int tone(const Chord& chord, int index, int octave) const;
  void play(Instrument voice, double beat, int midi, double beats, double gain, float pan);

  Key key_;
  long framesPerBeat_;
  int beatsPerBar_;
  Track track_;
};

}  // namespace soundgen
