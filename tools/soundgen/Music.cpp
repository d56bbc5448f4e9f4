/*
 * Builds each loop by layering parts onto one Song. Every piece fixes a key, tempo, metre and bar
 * count, parses its chord text, lays melodies, accompaniment and drums on the grid, then adds
 * reverb and hands the track out. The parts are tied together only by arithmetic: the bars in the
 * tunes, the chord lists, the section offsets and the drum ranges have to agree with the Song's
 * bar count, so a change to one needs the others changed too. Pitched parts are placed in beats
 * and drums in bars, both counted from zero. Reverb comes last because it works on what is already
 * in the track.
 */
#include "Music.h"

#include <string>

#include "Reverb.h"
#include "Song.h"
#include "Voices.h"

namespace soundgen {

namespace {

// The space keeps the last chord of one copy apart from the first of the next. Joined, "1" and "1"
// would read as the single bar "11" and leave the list a bar short.
std::string twice(const std::string& text) { return text + " " + text; }

}  // namespace

// Cheerful E-flat major at 112 bpm: bells over plucked arpeggios; drums join
// on the second pass.
Track menuTheme() {
  // 32 bars are 128 beats, about 68.6 s at this tempo. The tune fills 16 of them, so the second
  // pass needs its own melody calls, starting at beat 64.
  Song song({63, major}, 112, 4, 32);
  const std::string tune =
      "1:0.5 3:0.5 5:1 5:0.5 6:0.5 5:1 | 3:0.5 5:0.5 1':1 7:1 6:1 | 5:0.5 4:0.5 3:1 4:0.5 3:0.5 2:1 | 5,:2 r:2 | "
      "1:0.5 3:0.5 5:1 5:0.5 6:0.5 5:1 | 3:0.5 5:0.5 1':1 2':1 1':1 | 7:0.5 6:0.5 5:1 6:0.5 7:0.5 2':1 | 1':2 r:2 | "
      "6:1 6:0.5 7:0.5 1':1 6:1 | 5:1 5:0.5 6:0.5 5:1 3:1 | 4:1 4:0.5 5:0.5 6:1 4:1 | 3:2 2:2 | "
      "6:1 6:0.5 7:0.5 1':1 6:1 | 5:1 3:0.5 5:0.5 1':1 3':1 | 2':1 1':0.5 7:0.5 6:1 7:1 | 1':4 |";
  const auto chords = parseChords(twice("1 1/4 1/5 5 1 1/4 5 1 4 1 2 1/5 4 1 5 1"), song.key(), 4);
  song.melody(tune, marimba, 0.5, 0.15f);
  song.melody(tune, bell, 0.35, -0.1f, 0, 64);
  song.melody(tune, flute, 0.22, 0.2f, -1, 64, 0.9);
  // Eight half-beat steps fill a four-beat chord; each half of a split bar such as "1/4" gets only
  // the first four, 0 1 2 3. A note rings for 1.5 beats, so up to three overlap.
  song.arpeggio(chords, {0, 1, 2, 3, 2, 1, 2, 3}, 0.5, pluck, 0.3, -0.35f, -1, 1.5);
  // On a two-beat chord the fifth at 1.5 still fits, while the hits at 2 and 3 are dropped and the
  // next chord starts the figure again.
  song.bassFigure(chords, {{0, 0}, {1.5, 2}, {2, 0}, {3, 2}}, 0.9, bass, 0.5, -2);
  song.sustainedChords(chords, pad, 0.05, 0.0f, -1);
  // Bar 16 is beat 64 in this metre, so the drums enter together with the bell and flute.
  song.drums("X...x.o.", 0.5, kick, 0.55, 0.0f, 16, 32);
  song.drums("..x...x.", 0.5, snare, 0.3, 0.05f, 16, 32);
  song.drums("oxoxoxox", 0.5, hat, 0.3, 0.3f, 16, 32);
  addReverb(song.track(), 2.2);
  // track() returns a reference into the local song, so a plain return would ask for a copy;
  // std::move allows the buffers to be moved out instead.
  return std::move(song.track());
}

// The story: A dorian in a slow 3/4, flute over harp and strings.
Track introInstrumental() {
  Song song({69, dorian}, 72, 3, 16);
  const std::string tune =
      "1:2 2:1 | 3:2 5:1 | 4:3 | 3:3 | 2:2 3:1 | 4:2 6:1 | 5:3 | 5:3 | "
      "6:2 5:1 | 4:2 3:1 | 2:2 4:1 | 3:3 | 4:2 3:1 | 2:2 7,:1 | 1:3 | 1:3 |";
  const auto chords = parseChords("1 1 4 1 7 4 5 5 4 4 7 1 4 7 1 1", song.key(), 3);
  // The key's degree 1 is MIDI 69; an octave of -1 makes it sound at 57.
  song.melody(tune, flute, 0.5, 0.1f, -1, 0, 0.97);
  // Six half-beat steps make exactly one 3/4 bar. Index 1 is skipped, so on a triad the third
  // sounds only as index 4, an octave higher, which keeps the low end open.
  song.arpeggio(chords, {0, 2, 3, 4, 3, 2}, 0.5, pluck, 0.3, -0.3f, -1, 2.5);
  song.sustainedChords(chords, pad, 0.09, 0.0f, -1);
  song.bassFigure(chords, {{0, 0}}, 2.8, bass, 0.35, -2);
  // A room size above the default 0.82 feeds more back into the combs, so the tail lasts longer
  // behind the slow tune.
  addReverb(song.track(), 3.5, 0.86);
  return std::move(song.track());
}

// The level songs run 60-90 s, so a level of two or three minutes hears each
// only twice or so: a tune (A) and a second section (B) in another key area,
// with another lead and a lighter or busier groove, that leads back into A.
// Mandolin, pizzicato plucks and small percussion keep them bright.

// G major waltz: flute over bass on one and guitar on two and three; in B the
// mandolin takes the tune over the relative minor and the shaker doubles.
Track song1() {
  // 24 bars of A and 16 of B make the 40, which is 120 beats or about 66.7 s.
  Song song({67, major}, 108, 3, 40);
  const std::string tuneA =
      "3:2 4 | 5:2 3 | 2:2 3 | 1:3 | 3:2 4 | 5:2 1' | 7:2 6 | 5:3 | "
      "6:2 5 | 4:2 6 | 5:2 4 | 3:3 | 4:2 3 | 2:2 5 | 3:2 2 | 1:2 r | "
      "3:2 4 | 5:2 3 | 2:2 3 | 1:3 | 3:2 4 | 5:2 1' | 7:1 6 7 | 1':3 |";
  const std::string tuneB =
      "3':2 2' | 1':3 | 1':2 7 | 6:3 | 5:1 6 5 | 3:2 5 | 4:2 3 | 2:3 | "
      "3':2 2' | 1':2 3' | 4':2 3' | 2':3 | 1':1 7 6 | 4:2 6 | 5:1 6 7 | 5:3 |";
  // In 3/4 the split bar "1/5" gives each chord 1.5 beats.
  const auto chordsA = parseChords("1 1 5 1 4 1 5 5 4 2 5 1 4 5 1/5 1 1 1 5 1 4 1 5 1", song.key(), 3);
  const auto chordsB = parseChords("6 6 4 4 1 1 5 5 6 6 4 4 2 2 5 5", song.key(), 3);
  // B starts after A's 24 bars, at beat 72. The parsers count every text from beat zero, so each B
  // part has to be given this offset.
  const double b = 24 * 3;
  song.melody(tuneA, flute, 0.5, 0.1f);
  song.melody(tuneB, mandolin, 0.42, 0.15f, 0, b, 0.6);
  // An octave lower and held for 0.9 of each note, this fills the gaps left by the mandolin's
  // short 0.6.
  song.melody(tuneB, flute, 0.16, -0.1f, -1, b, 0.9);
  for (const auto* chords : {&chordsA, &chordsB}) {
    // The loop runs over pointers, so comparing addresses tells the sections apart and picks the
    // matching start beat.
    const double at = chords == &chordsA ? 0 : b;
    song.bassFigure(*chords, {{0, 0}}, 0.9, bass, 0.5, -2, at);
    // Hits at 1 and 2 leave the downbeat to the bass. In the 1.5-beat halves of "1/5" the hit at 2
    // is dropped, which leaves strums at 1 and 2.5 of that bar.
    song.strum(*chords, {1, 2}, 0.8, pluck, 0.16, -0.3f, -1, at);
    song.sustainedChords(*chords, pad, 0.04, 0.0f, -1, at);
  }
  song.arpeggio(chordsA, {2, 3, 4}, 1.0, mandolin, 0.1, 0.35f, 0, 0.6);
  song.drums("..o.o.", 0.5, shaker, 0.34, 0.4f, 0, 24);
  song.drums("oooooo", 0.5, hat, 0.12, -0.35f, 0, 24);
  // Bars 24 to 40 are the same stretch as beats 72 to 120, so the change of groove falls on the
  // start of B.
  song.drums("x.o.o.", 0.5, shaker, 0.3, 0.4f, 24, 40);
  song.drums("x.....", 0.5, woodTick, 0.22, -0.4f, 24, 40, 84);
  addReverb(song.track(), 2.5);
  return std::move(song.track());
}

// D major stroll: clarinet over a rolling guitar; B climbs through IV-V-iii-vi
// on mandolin, with a soft back-beat.
Track song2() {
  Song song({62, major}, 88, 4, 24);
  const std::string tuneA =
      "1:1 2:0.5 3:0.5 5:2 | 6:1 5:1 3:2 | 2:1 3:0.5 2:0.5 1:1 6,:1 | 5,:4 | "
      "1:1 2:0.5 3:0.5 5:2 | 6:1 1':1 6:2 | 5:1 3:1 2:1 3:1 | 1:4 | "
      "3':2 2':1 1':1 | 6:2 5:2 | 4:1 5:1 6:1 4:1 | 5:4 | "
      "3':2 2':1 1':1 | 6:1 5:1 3:2 | 2:1 3:1 5,:1 7,:1 | 1:4 |";
  const std::string tuneB =
      "6:1 1':1 4':1 3':1 | 2':2 7:2 | 3':1.5 2':0.5 1':1 7:1 | 6:4 | "
      "4:1 6:1 2':1 1':1 | 7:1 2':1 5':2 | 3':1 1':1 6:1 4:1 | 5:2 7,:2 |";
  const auto chordsA = parseChords("1 4 5 5 1 4 5 1 6 4 2 5 1 4 5 1", song.key(), 4);
  const auto chordsB = parseChords("4 5 3 6 2 5 1/6 2/5", song.key(), 4);
  // A is 16 bars of four, so B begins at beat 64 and its 8 bars reach the Song's 24.
  const double b = 16 * 4;
  song.melody(tuneA, clarinet, 0.45, 0.15f);
  song.arpeggio(chordsA, {3, 4, 5, 4}, 1.0, mandolin, 0.11, 0.35f, 0, 0.6);
  song.melody(tuneB, mandolin, 0.4, 0.15f, 0, b, 0.7);
  song.melody(tuneB, clarinet, 0.14, -0.15f, -1, b);
  // Indices 0 2 3 4 5 are root, fifth, octave, tenth and twelfth: a wide shape set an octave down.
  // B's pattern below climbs tone by tone from the written octave and rings for less time.
  song.arpeggio(chordsA, {0, 2, 3, 4, 5, 4, 3, 2}, 0.5, pluck, 0.3, -0.3f, -1, 1.2);
  song.arpeggio(chordsB, {0, 1, 2, 3, 4, 3, 2, 1}, 0.5, pluck, 0.26, -0.3f, 0, 0.8, b);
  song.bassFigure(chordsA, {{0, 0}, {2, 2}}, 1.9, bass, 0.45, -2);
  // The last two bars, "1/6 2/5", change chord every two beats. Root and fifth then restart on
  // each chord, so the bass still sounds on every beat.
  song.bassFigure(chordsB, {{0, 0}, {1, 2}, {2, 0}, {3, 2}}, 0.9, bass, 0.45, -2, b);
  song.sustainedChords(chordsA, pad, 0.05, 0.0f, 0);
  song.sustainedChords(chordsB, pad, 0.05, 0.0f, 0, b);
  song.drums("o.x.o.x.", 0.5, shaker, 0.3, 0.4f, 0, 16);
  song.drums("x.o.x.ox", 0.5, hat, 0.2, 0.35f, 16, 24);
  // Steps 2 and 6 of half a beat are the second and fourth beats of the bar, which makes the
  // back-beat.
  song.drums("..x...x.", 0.5, woodTick, 0.22, -0.3f, 16, 24, 79);
  addReverb(song.track(), 2.5);
  return std::move(song.track());
}

// F major, bright: marimba tune, plucked off-beats, shaker; B moves to the
// subdominant with mandolin and whistle and the groove doubles.
Track song3() {
  Song song({65, major}, 100, 4, 28);
  const std::string tuneA =
      "5:0.5 3:0.5 5:0.5 1':0.5 7:1 5:1 | 6:0.5 4:0.5 6:0.5 2':0.5 1':2 | 7:0.5 6:0.5 5:0.5 4:0.5 3:1 2:1 | "
      "3:0.5 4:0.5 5:1 r:2 | 5:0.5 3:0.5 5:0.5 1':0.5 7:1 5:1 | 6:0.5 4:0.5 6:0.5 2':0.5 1':1 6:1 | "
      "5:0.5 4:0.5 3:0.5 2:0.5 1:1 7,:1 | 1:2 r:2 | "
      "3':1 2':0.5 1':0.5 7:1 6:1 | 5:1 4:0.5 3:0.5 2:2 | 4:1 3:0.5 2:0.5 1:1 7,:1 | 1:1 2:1 3:1 5:1 | "
      "3':1 2':0.5 1':0.5 7:1 6:1 | 5:1 6:0.5 7:0.5 1':2 | 6:1 4:1 5:1 7,:1 | 1:3 r:1 |";
  const std::string tuneB =
      "1':1 6:1 4:1 6:1 | 1':2 2':1 1':1 | 7:1 5:1 3:1 5:1 | 1':3 r:1 | "
      "2':1 1':1 6:1 2':1 | 7:2 5:2 | 3':1 2':1 1':1 5:1 | 6:3 r:1 | "
      "4:1 6:1 1':1 4':1 | 2':2 7:2 | 3':1 1':1 6:1 1':1 | 2':2 7:2 |";
  const auto chordsA = parseChords("1 2 5 1 1 2 5 1 6 1/5 4/5 1 6 4/5 4/5 1", song.key(), 4);
  const auto chordsB = parseChords("4 4 1 1 2 5 1 6 4 5 3/6 2/5", song.key(), 4);
  // 16 bars of A and 12 of B fill the 28, about 67.2 s.
  const double b = 16 * 4;
  song.melody(tuneA, marimba, 0.55, 0.1f);
  // An octave above the marimba and at about a fifth of its gain, the whistle colours the tune
  // without taking it over.
  song.melody(tuneA, whistle, 0.12, -0.2f, 1, 0, 0.8);
  song.arpeggio(chordsA, {2, 3, 4, 3}, 1.0, mandolin, 0.1, 0.35f, 0, 0.5);
  song.melody(tuneB, mandolin, 0.42, 0.1f, 0, b, 0.6);
  song.melody(tuneB, whistle, 0.18, -0.2f, 0, b, 0.85);
  for (const auto* chords : {&chordsA, &chordsB}) {
    const double at = chords == &chordsA ? 0 : b;
    // In a split bar each chord plays its own 0.5 and 1.5, which land on 0.5, 1.5, 2.5 and 3.5 of
    // the bar, so the off-beats run on unbroken.
    song.strum(*chords, {0.5, 1.5, 2.5, 3.5}, 0.4, pluck, 0.13, -0.35f, -1, at);
    song.bassFigure(*chords, {{0, 0}, {1, 2}, {2, 0}, {3, 2}}, 0.8, bass, 0.45, -2, at);
  }
  // Quarter-beat steps need 16 characters for a four-beat bar. A shorter string leaves the end of
  // the bar silent and a longer one runs into the next.
  song.drums("x.o.x.o.o.o.x.o.", 0.25, shaker, 0.25, 0.4f, 0, 16);
  song.drums("xoxoxoxoxoxoxoxo", 0.25, shaker, 0.22, 0.4f, 16, 28);
  song.drums("x...x...x...x.x.", 0.25, woodTick, 0.2, -0.35f, 16, 28, 86);
  addReverb(song.track(), 2.0);
  return std::move(song.track());
}

// A major music box at 84 bpm with a walking bass; in B the bells climb over
// the relative minor while a mandolin tremolo shimmers under them.
Track song4() {
  Song song({69, major}, 84, 4, 24);
  const std::string tuneA =
      "1':1.5 7:0.5 6:1 5:1 | 4:1.5 5:0.5 6:2 | 5:1 3:1 4:1 2:1 | 3:4 | "
      "1':1.5 7:0.5 6:1 5:1 | 4:1.5 5:0.5 6:1 1':1 | 7:1 5:1 6:1 7:1 | 1':4 | "
      "3':2 2':1 1':1 | 7:1 6:1 5:2 | 6:1 7:1 1':1 6:1 | 5:4 | "
      "4:1 6:1 1':1 4':1 | 3':2 1':2 | 2':1 7:1 5:1 2':1 | 1':4 |";
  const std::string tuneB =
      "1':2 3':1 1':1 | 7:2 5:2 | 6:1 1':1 4':1 1':1 | 3':4 | "
      "2':1 4':1 6':1 4':1 | 5':2 2':2 | 1':1 6:1 7:1 2':1 | 5:4 |";
  const auto chordsA = parseChords("1 4 1/5 1 6 4 5 1 1 5 4 5 4 1 5 1", song.key(), 4);
  const auto chordsB = parseChords("6 3 4 1 2 5 4/5 5", song.key(), 4);
  const double b = 16 * 4;
  song.melody(tuneA, bell, 0.5, 0.1f);
  song.melody(tuneA, flute, 0.18, -0.15f, -1, 0, 0.9);
  song.arpeggio(chordsA, {0, 1, 2, 3}, 1.0, mandolin, 0.1, -0.3f, 0, 0.6);
  song.melody(tuneB, bell, 0.42, 0.1f, 0, b);
  song.melody(tuneB, clarinet, 0.2, -0.15f, -1, b, 0.9);
  // Sixteen quarter-beat steps fill a bar, and each note rings 0.3 beats, just past the start of
  // the next. The pattern is one group of eight written twice, so both halves of "4/5" play the
  // same shape.
  song.arpeggio(chordsB, {0, 1, 2, 3, 2, 1, 2, 3, 0, 1, 2, 3, 2, 1, 2, 3}, 0.25, mandolin, 0.14, -0.3f, 0, 0.3, b);
  // Root, third, fifth, third puts a note on each beat; a half-bar chord gets just root and third.
  song.bassFigure(chordsA, {{0, 0}, {1, 1}, {2, 2}, {3, 1}}, 0.9, bass, 0.45, -2);
  song.bassFigure(chordsB, {{0, 0}, {2, 2}}, 1.9, bass, 0.45, -2, b);
  // Only A's chords are passed, so the electric piano drops out at beat 64.
  song.strum(chordsA, {0, 2}, 1.8, epiano, 0.1, -0.25f, -1);
  song.sustainedChords(chordsA, pad, 0.04, 0.0f, -1);
  song.sustainedChords(chordsB, pad, 0.06, 0.0f, -1, b);
  // Both percussion lines stop at bar 16, so B plays without drums until the loop comes round.
  song.drums("..o...o.", 0.5, shaker, 0.26, 0.4f, 0, 16);
  song.drums("x..x..x.", 0.5, woodTick, 0.16, 0.35f, 0, 16, 91);
  addReverb(song.track(), 2.8);
  return std::move(song.track());
}

// E minor, slow and wistful: flute, harp, strings; B turns to the relative
// major with mandolin and a brighter arpeggio, then the dominant leads home.
Track song5() {
  Song song({64, minor}, 72, 4, 24);
  const std::string tuneA =
      "5:1.5 4:0.5 3:1 1:1 | 2:1.5 3:0.5 4:1 5:1 | 6:2 5:1 4:1 | 5:4 | "
      "5:1.5 4:0.5 3:1 1:1 | 2:1.5 1:0.5 7,:1 5,:1 | 6,:1 7,:1 2:1 7,:1 | 1:4 | "
      "3':2 2':1 1':1 | 7:2 5:2 | 6:1 7:1 1':1 2':1 | 3':4 | "
      "3':1.5 2':0.5 1':1 7:1 | 6:1.5 5:0.5 4:1 3:1 | 4:1 2:1 7,:1 2:1 | 1:4 |";
  const std::string tuneB =
      "3:1 5:1 1':1 3':1 | 2':2 7:2 | 5:1 7:1 2':1 5':1 | 3':4 | "
      "1':1 6:1 4:1 6:1 | 7#:2 2':2 | 1':1.5 7:0.5 5:1 3:1 | 7#,:4 |";
  const auto chordsA = parseChords("1 7 4 5 1 7 4/5 1 6 3 4/7 1 6 4/1 5 1", song.key(), 4);
  // In E minor the diatonic third over the dominant's root 71 is 74; "M" raises it to 75, the same
  // note that "7#" gives in tuneB. A plain "5" there would clash with the tune by a semitone.
  const auto chordsB = parseChords("6 7 3 3 4 5M 1 5M", song.key(), 4);
  const double b = 16 * 4;
  song.melody(tuneA, flute, 0.5, 0.1f, 0, 0, 0.97);
  // Two-beat steps give two notes a bar. A half-bar chord is one step long and plays index 3
  // alone.
  song.arpeggio(chordsA, {3, 4}, 2.0, mandolin, 0.1, 0.35f, 0, 1.0);
  song.melody(tuneB, mandolin, 0.4, 0.1f, 0, b, 0.8);
  song.melody(tuneB, flute, 0.2, -0.1f, 0, b, 0.97);
  song.arpeggio(chordsA, {0, 2, 3, 4, 3, 2, 3, 2}, 0.5, pluck, 0.28, -0.3f, -1, 2.0);
  song.arpeggio(chordsB, {0, 1, 2, 3, 4, 3, 2, 1}, 0.5, pluck, 0.26, -0.3f, 0, 1.2, b);
  for (const auto* chords : {&chordsA, &chordsB}) {
    const double at = chords == &chordsA ? 0 : b;
    song.sustainedChords(*chords, pad, 0.07, 0.0f, -1, at);
    // The root is struck again at beat 2; in a split bar the second chord's own root takes that
    // place.
    song.bassFigure(*chords, {{0, 0}, {2, 0}}, 1.9, bass, 0.35, -2, at);
  }
  song.drums("o.o.o.o.", 0.5, shaker, 0.2, 0.4f, 0, 16);
  song.drums("x.o.x.o.", 0.5, shaker, 0.22, 0.4f, 16, 24);
  addReverb(song.track(), 3.2, 0.85);
  return std::move(song.track());
}

// C major waltz at 132 bpm: bells and pizzicato strums, the second pass an
// octave up; B wanders through vi-iii-IV on mandolin before the dominant.
Track song6() {
  Song song({60, major}, 132, 3, 48);
  const std::string tune =
      "1:1 3:1 5:1 | 1':2 7:1 | 6:1 4:1 6:1 | 5:3 | 4:1 5:1 6:1 | 5:1 3:1 1:1 | 2:1 3:1 4:1 | 2:2 5,:1 | "
      "1:1 3:1 5:1 | 1':2 2':1 | 3':1 2':1 1':1 | 6:3 | 4:1 6:1 1':1 | 5:1 3:1 1:1 | 2:1 5:1 7,:1 | 1:3 |";
  const std::string tuneB =
      "3':2 1' | 6:3 | 7:1 1' 2' | 3':3 | 4':2 3' | 2':1 1' 6 | 5:2 1' | 3':3 | "
      "1':2 6 | 3':2 1' | 2':1 4' 2' | 6:3 | 7:1 2' 4' | 5':2 4' | 3':1 2' 7 | 5:3 |";
  // One list covers all 48 bars, 16 twice and then 16 for B, so the chord parts below need no
  // start beat. The leading space again keeps two bars from merging.
  const auto chords = parseChords(twice("1 1 4 1 4 1 5 5 1 1 6 4 4 1 5 1") + " 6 6 3 3 4 4 1 1 6 6 2 2 5 5 5 5",
                                  song.key(), 3);
  song.melody(tune, bell, 0.5, 0.15f, 1);
  song.arpeggio(chords, {2, 3, 4}, 1.0, mandolin, 0.09, 0.35f, 0, 0.5);
  // 16 bars of three are 48 beats, so this is the second pass: the clarinet takes the tune at
  // written pitch and the bell moves back to 0.3, an octave above it.
  song.melody(tune, clarinet, 0.35, -0.1f, 0, 48);
  song.melody(tune, bell, 0.3, 0.2f, 1, 48);
  song.melody(tuneB, mandolin, 0.4, 0.15f, 0, 96, 0.5);
  song.melody(tuneB, clarinet, 0.16, -0.1f, -1, 96);
  song.bassFigure(chords, {{0, 0}}, 0.9, bass, 0.45, -1);
  song.strum(chords, {1, 2}, 0.3, pluck, 0.16, -0.3f, 0);
  // Percussion builds by section: none in the first pass, shaker from bar 16, wood tick from bar
  // 32, where B starts at beat 96.
  song.drums("x.o.o.", 0.5, shaker, 0.2, 0.4f, 16, 48);
  song.drums("x.....", 0.5, woodTick, 0.18, -0.35f, 32, 48, 88);
  addReverb(song.track(), 2.4);
  return std::move(song.track());
}

// B-flat major folk walk: whistle over root-fifth bass and back-beat strums;
// B starts on the relative minor with mandolin and a busier shaker.
Track song7() {
  Song song({70, major}, 96, 4, 28);
  const std::string tuneA =
      "5:1 5:0.5 6:0.5 5:1 3:1 | 4:1 4:0.5 5:0.5 4:1 2:1 | 3:1 4:1 5:1 1':1 | 7:2 5:2 | "
      "5:1 5:0.5 6:0.5 5:1 3:1 | 4:1 4:0.5 5:0.5 4:1 2:1 | 3:1 5:1 4:1 2:1 | 1:4 | "
      "1':1.5 7:0.5 6:1 1':1 | 5:2 3:2 | 4:1 6:1 5:1 4:1 | 3:2 2:2 | "
      "1':1.5 7:0.5 6:1 1':1 | 5:1 3:1 1:1 3:1 | 2:1 4:1 3:1 2:1 | 1:4 |";
  const std::string tuneB =
      "3':2 1':1 6:1 | 7:2 5:2 | 6:1 1':1 4':1 2':1 | 3':3 r:1 | "
      "1':2 3':1 1':1 | 7:1 5:1 3:1 7:1 | 6:1 4:1 2':1 6:1 | 7:3 r:1 | "
      "4':1 2':1 1':1 6:1 | 5:1 7:1 2':1 5':1 | 3':1 1':1 6:1 3':1 | 2':2 7:2 |";
  const auto chordsA = parseChords("1 5 1 5 1 5 1/5 1 4 1 2 1/5 4 1 5 1", song.key(), 4);
  const auto chordsB = parseChords("6 3 4 1 6 3 2 5 4 5 3/6 2/5", song.key(), 4);
  const double b = 16 * 4;
  // With the tonic at 70, "3'" is MIDI 86, and the octave of -1 brings it to 74. The B melodies
  // use the same shift, so mandolin and whistle stay in unison.
  song.melody(tuneA, whistle, 0.45, 0.1f, -1);
  song.arpeggio(chordsA, {3, 4, 5, 4}, 1.0, mandolin, 0.1, 0.35f, 0, 0.6);
  song.melody(tuneB, mandolin, 0.4, 0.1f, -1, b, 0.7);
  song.melody(tuneB, whistle, 0.16, -0.15f, -1, b);
  for (const auto* chords : {&chordsA, &chordsB}) {
    const double at = chords == &chordsA ? 0 : b;
    song.bassFigure(*chords, {{0, 0}, {1, 2}, {2, 0}, {3, 2}}, 0.8, bass, 0.45, -2, at);
    // Beats 1 and 3 are the back-beat. In a split bar each chord plays only its own beat 1, which
    // lands on the same two places.
    song.strum(*chords, {1, 3}, 0.6, pluck, 0.17, -0.3f, -1, at);
    song.sustainedChords(*chords, pad, 0.04, 0.0f, -1, at);
  }
  song.drums("o.x.o.x.", 0.5, shaker, 0.28, 0.4f, 0, 16);
  song.drums("xoxoxoxo", 0.5, shaker, 0.24, 0.4f, 16, 28);
  song.drums("x...x.x.", 0.5, woodTick, 0.18, -0.35f, 16, 28, 83);
  addReverb(song.track(), 2.4);
  return std::move(song.track());
}

// Boss music: D minor at 140 bpm, eighth-note bass, full drums, saw lead
// entering after eight bars of groove.
Track intense() {
  Song song({62, minor}, 140, 4, 24);
  const std::string tune =
      "1:0.5 1:0.5 5:0.5 1:0.5 6:1 5:1 | 4:0.5 3:0.5 4:0.5 5:0.5 1:2 | 6:0.5 6:0.5 1':0.5 6:0.5 3':1 1':1 | "
      "7:0.5 6:0.5 5:0.5 6:0.5 1':2 | 7:0.5 7:0.5 2':0.5 7:0.5 4':1 2':1 | 1':0.5 7:0.5 6:0.5 7:0.5 2':2 | "
      "5:0.5 5:0.5 7#:0.5 2':0.5 5':1 4':1 | 2':0.5 1':0.5 7#:0.5 6:0.5 5:2 |";
  // The eight-bar progression comes three times: under the groove alone, under the lead, and under
  // the lead an octave up.
  const auto chords = parseChords("1 1 6 6 7 7 5M 5M 1 1 6 6 7 7 5M 5M 1 1 6 6 7 7 5M 5M", song.key(), 4);
  // The tune is 8 bars, 32 beats, so it fills bars 8 to 15 here and bars 16 to 23 in the next
  // call.
  song.melody(tune, sawLead, 0.42, 0.1f, 0, 32);
  song.melody(tune, sawLead, 0.36, -0.1f, 1, 64);
  song.melody(tune, brass, 0.2, 0.25f, -1, 64, 0.9);
  // Notes of 0.4 beats in half-beat slots leave a tenth of a beat silent, which keeps the repeated
  // eighths apart.
  song.bassFigure(chords, {{0, 0}, {0.5, 0}, {1, 3}, {1.5, 0}, {2, 0}, {2.5, 0}, {3, 3}, {3.5, 2}}, 0.4, bass, 0.5,
                  -2);
  song.strum(chords, {0, 1.5, 3}, 0.35, brass, 0.12, -0.3f, -1);
  song.sustainedChords(chords, pad, 0.05, 0.0f, -1);
  song.drums("X.x.X.x.", 0.5, kick, 0.6, 0.0f, 0, 24);
  song.drums("..X...X.", 0.5, snare, 0.45, 0.05f, 0, 24);
  song.drums("xoxoxoxoxoxoxoxo", 0.25, hat, 0.3, 0.3f, 0, 24);
  // A crash opens each eight-bar block; a range such as [8, 9) plays the pattern for that one bar.
  song.drums("X...............", 0.25, crash, 0.4, -0.3f, 0, 1);
  song.drums("X...............", 0.25, crash, 0.35, -0.3f, 8, 9);
  song.drums("X...............", 0.25, crash, 0.35, -0.3f, 16, 17);
  // Fills sit in the last bar of each block. The first two start at step 12, beat 3; the one in
  // bar 23 starts at step 8, beat 2, and leads across the loop's seam into the opening crash.
  song.drums("............xoXX", 0.25, taiko, 0.35, 0.2f, 7, 8, 40);
  song.drums("............xoXX", 0.25, taiko, 0.35, 0.2f, 15, 16, 40);
  song.drums("........xoxoXXXX", 0.25, taiko, 0.35, 0.2f, 23, 24, 40);
  // A room size below the default shortens the tail, so fast notes blur less.
  addReverb(song.track(), 1.6, 0.78);
  return std::move(song.track());
}

}  // namespace soundgen
