#include "Music.h"

#include <string>

#include "Reverb.h"
#include "Song.h"
#include "Voices.h"

namespace soundgen {

namespace {

std::string twice(const std::string& text) { return text + " " + text; }

}  // namespace

// Cheerful E-flat major at 112 bpm: bells over plucked arpeggios; drums join
// on the second pass.
Track menuTheme() {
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
  song.arpeggio(chords, {0, 1, 2, 3, 2, 1, 2, 3}, 0.5, pluck, 0.3, -0.35f, -1, 1.5);
  song.bassFigure(chords, {{0, 0}, {1.5, 2}, {2, 0}, {3, 2}}, 0.9, bass, 0.5, -2);
  song.sustainedChords(chords, pad, 0.05, 0.0f, -1);
  song.drums("X...x.o.", 0.5, kick, 0.55, 0.0f, 16, 32);
  song.drums("..x...x.", 0.5, snare, 0.3, 0.05f, 16, 32);
  song.drums("oxoxoxox", 0.5, hat, 0.3, 0.3f, 16, 32);
  addReverb(song.track(), 2.2);
  return std::move(song.track());
}

// The story: A dorian in a slow 3/4, flute over harp and strings.
Track introInstrumental() {
  Song song({69, dorian}, 72, 3, 16);
  const std::string tune =
      "1:2 2:1 | 3:2 5:1 | 4:3 | 3:3 | 2:2 3:1 | 4:2 6:1 | 5:3 | 5:3 | "
      "6:2 5:1 | 4:2 3:1 | 2:2 4:1 | 3:3 | 4:2 3:1 | 2:2 7,:1 | 1:3 | 1:3 |";
  const auto chords = parseChords("1 1 4 1 7 4 5 5 4 4 7 1 4 7 1 1", song.key(), 3);
  song.melody(tune, flute, 0.5, 0.1f, -1, 0, 0.97);
  song.arpeggio(chords, {0, 2, 3, 4, 3, 2}, 0.5, pluck, 0.3, -0.3f, -1, 2.5);
  song.sustainedChords(chords, pad, 0.09, 0.0f, -1);
  song.bassFigure(chords, {{0, 0}}, 2.8, bass, 0.35, -2);
  addReverb(song.track(), 3.5, 0.86);
  return std::move(song.track());
}

// G major waltz: flute, bass on one, guitar on two and three.
Track song1() {
  Song song({67, major}, 108, 3, 24);
  const std::string tune =
      "3:2 4 | 5:2 3 | 2:2 3 | 1:3 | 3:2 4 | 5:2 1' | 7:2 6 | 5:3 | "
      "6:2 5 | 4:2 6 | 5:2 4 | 3:3 | 4:2 3 | 2:2 5 | 3:2 2 | 1:2 r | "
      "3:2 4 | 5:2 3 | 2:2 3 | 1:3 | 3:2 4 | 5:2 1' | 7:1 6 7 | 1':3 |";
  const auto chords = parseChords("1 1 5 1 4 1 5 5 4 2 5 1 4 5 1/5 1 1 1 5 1 4 1 5 1", song.key(), 3);
  song.melody(tune, flute, 0.5, 0.1f);
  song.bassFigure(chords, {{0, 0}}, 0.9, bass, 0.5, -2);
  song.strum(chords, {1, 2}, 0.8, pluck, 0.16, -0.3f, -1);
  song.sustainedChords(chords, pad, 0.04, 0.0f, -1);
  song.drums("..o.o.", 0.5, shaker, 0.25, 0.4f, 0, 24);
  addReverb(song.track(), 2.5);
  return std::move(song.track());
}

// D major stroll: clarinet over a rolling guitar.
Track song2() {
  Song song({62, major}, 88, 4, 16);
  const std::string tune =
      "1:1 2:0.5 3:0.5 5:2 | 6:1 5:1 3:2 | 2:1 3:0.5 2:0.5 1:1 6,:1 | 5,:4 | "
      "1:1 2:0.5 3:0.5 5:2 | 6:1 1':1 6:2 | 5:1 3:1 2:1 3:1 | 1:4 | "
      "3':2 2':1 1':1 | 6:2 5:2 | 4:1 5:1 6:1 4:1 | 5:4 | "
      "3':2 2':1 1':1 | 6:1 5:1 3:2 | 2:1 3:1 5,:1 7,:1 | 1:4 |";
  const auto chords = parseChords("1 4 5 5 1 4 5 1 6 4 2 5 1 4 5 1", song.key(), 4);
  song.melody(tune, clarinet, 0.45, 0.15f);
  song.arpeggio(chords, {0, 2, 3, 4, 5, 4, 3, 2}, 0.5, pluck, 0.3, -0.3f, -1, 1.2);
  song.bassFigure(chords, {{0, 0}, {2, 2}}, 1.9, bass, 0.45, -2);
  song.sustainedChords(chords, pad, 0.05, 0.0f, 0);
  addReverb(song.track(), 2.5);
  return std::move(song.track());
}

// F major, bright: marimba tune, plucked off-beats, shaker.
Track song3() {
  Song song({65, major}, 100, 4, 16);
  const std::string tune =
      "5:0.5 3:0.5 5:0.5 1':0.5 7:1 5:1 | 6:0.5 4:0.5 6:0.5 2':0.5 1':2 | 7:0.5 6:0.5 5:0.5 4:0.5 3:1 2:1 | "
      "3:0.5 4:0.5 5:1 r:2 | 5:0.5 3:0.5 5:0.5 1':0.5 7:1 5:1 | 6:0.5 4:0.5 6:0.5 2':0.5 1':1 6:1 | "
      "5:0.5 4:0.5 3:0.5 2:0.5 1:1 7,:1 | 1:2 r:2 | "
      "3':1 2':0.5 1':0.5 7:1 6:1 | 5:1 4:0.5 3:0.5 2:2 | 4:1 3:0.5 2:0.5 1:1 7,:1 | 1:1 2:1 3:1 5:1 | "
      "3':1 2':0.5 1':0.5 7:1 6:1 | 5:1 6:0.5 7:0.5 1':2 | 6:1 4:1 5:1 7,:1 | 1:3 r:1 |";
  const auto chords = parseChords("1 2 5 1 1 2 5 1 6 1/5 4/5 1 6 4/5 4/5 1", song.key(), 4);
  song.melody(tune, marimba, 0.55, 0.1f);
  song.melody(tune, whistle, 0.12, -0.2f, 1, 0, 0.8);
  song.strum(chords, {0.5, 1.5, 2.5, 3.5}, 0.4, pluck, 0.13, -0.35f, -1);
  song.bassFigure(chords, {{0, 0}, {1, 2}, {2, 0}, {3, 2}}, 0.8, bass, 0.45, -2);
  song.drums("x.o.x.o.o.o.x.o.", 0.25, shaker, 0.25, 0.4f, 0, 16);
  addReverb(song.track(), 2.0);
  return std::move(song.track());
}

// A major music box at 84 bpm with a walking bass.
Track song4() {
  Song song({69, major}, 84, 4, 16);
  const std::string tune =
      "1':1.5 7:0.5 6:1 5:1 | 4:1.5 5:0.5 6:2 | 5:1 3:1 4:1 2:1 | 3:4 | "
      "1':1.5 7:0.5 6:1 5:1 | 4:1.5 5:0.5 6:1 1':1 | 7:1 5:1 6:1 7:1 | 1':4 | "
      "3':2 2':1 1':1 | 7:1 6:1 5:2 | 6:1 7:1 1':1 6:1 | 5:4 | "
      "4:1 6:1 1':1 4':1 | 3':2 1':2 | 2':1 7:1 5:1 2':1 | 1':4 |";
  const auto chords = parseChords("1 4 1/5 1 6 4 5 1 1 5 4 5 4 1 5 1", song.key(), 4);
  song.melody(tune, bell, 0.5, 0.1f);
  song.melody(tune, flute, 0.18, -0.15f, -1, 0, 0.9);
  song.bassFigure(chords, {{0, 0}, {1, 1}, {2, 2}, {3, 1}}, 0.9, bass, 0.45, -2);
  song.strum(chords, {0, 2}, 1.8, epiano, 0.1, -0.25f, -1);
  song.sustainedChords(chords, pad, 0.04, 0.0f, -1);
  addReverb(song.track(), 2.8);
  return std::move(song.track());
}

// E minor, slow and wistful: flute, harp, strings.
Track song5() {
  Song song({64, minor}, 72, 4, 16);
  const std::string tune =
      "5:1.5 4:0.5 3:1 1:1 | 2:1.5 3:0.5 4:1 5:1 | 6:2 5:1 4:1 | 5:4 | "
      "5:1.5 4:0.5 3:1 1:1 | 2:1.5 1:0.5 7,:1 5,:1 | 6,:1 7,:1 2:1 7,:1 | 1:4 | "
      "3':2 2':1 1':1 | 7:2 5:2 | 6:1 7:1 1':1 2':1 | 3':4 | "
      "3':1.5 2':0.5 1':1 7:1 | 6:1.5 5:0.5 4:1 3:1 | 4:1 2:1 7,:1 2:1 | 1:4 |";
  const auto chords = parseChords("1 7 4 5 1 7 4/5 1 6 3 4/7 1 6 4/1 5 1", song.key(), 4);
  song.melody(tune, flute, 0.5, 0.1f, 0, 0, 0.97);
  song.arpeggio(chords, {0, 2, 3, 4, 3, 2, 3, 2}, 0.5, pluck, 0.28, -0.3f, -1, 2.0);
  song.sustainedChords(chords, pad, 0.07, 0.0f, -1);
  song.bassFigure(chords, {{0, 0}, {2, 0}}, 1.9, bass, 0.35, -2);
  addReverb(song.track(), 3.2, 0.85);
  return std::move(song.track());
}

// C major waltz at 132 bpm: bells, pizzicato strums, second pass an octave up.
Track song6() {
  Song song({60, major}, 132, 3, 32);
  const std::string tune =
      "1:1 3:1 5:1 | 1':2 7:1 | 6:1 4:1 6:1 | 5:3 | 4:1 5:1 6:1 | 5:1 3:1 1:1 | 2:1 3:1 4:1 | 2:2 5,:1 | "
      "1:1 3:1 5:1 | 1':2 2':1 | 3':1 2':1 1':1 | 6:3 | 4:1 6:1 1':1 | 5:1 3:1 1:1 | 2:1 5:1 7,:1 | 1:3 |";
  const auto chords = parseChords(twice("1 1 4 1 4 1 5 5 1 1 6 4 4 1 5 1"), song.key(), 3);
  song.melody(tune, bell, 0.5, 0.15f, 1);
  song.melody(tune, clarinet, 0.35, -0.1f, 0, 48);
  song.melody(tune, bell, 0.3, 0.2f, 1, 48);
  song.bassFigure(chords, {{0, 0}}, 0.9, bass, 0.45, -1);
  song.strum(chords, {1, 2}, 0.3, pluck, 0.16, -0.3f, 0);
  addReverb(song.track(), 2.4);
  return std::move(song.track());
}

// B-flat major folk walk: whistle over root-fifth bass and back-beat strums.
Track song7() {
  Song song({70, major}, 96, 4, 16);
  const std::string tune =
      "5:1 5:0.5 6:0.5 5:1 3:1 | 4:1 4:0.5 5:0.5 4:1 2:1 | 3:1 4:1 5:1 1':1 | 7:2 5:2 | "
      "5:1 5:0.5 6:0.5 5:1 3:1 | 4:1 4:0.5 5:0.5 4:1 2:1 | 3:1 5:1 4:1 2:1 | 1:4 | "
      "1':1.5 7:0.5 6:1 1':1 | 5:2 3:2 | 4:1 6:1 5:1 4:1 | 3:2 2:2 | "
      "1':1.5 7:0.5 6:1 1':1 | 5:1 3:1 1:1 3:1 | 2:1 4:1 3:1 2:1 | 1:4 |";
  const auto chords = parseChords("1 5 1 5 1 5 1/5 1 4 1 2 1/5 4 1 5 1", song.key(), 4);
  song.melody(tune, whistle, 0.45, 0.1f, -1);
  song.bassFigure(chords, {{0, 0}, {1, 2}, {2, 0}, {3, 2}}, 0.8, bass, 0.45, -2);
  song.strum(chords, {1, 3}, 0.6, pluck, 0.17, -0.3f, -1);
  song.sustainedChords(chords, pad, 0.04, 0.0f, -1);
  song.drums("o.x.o.x.", 0.5, shaker, 0.22, 0.4f, 0, 16);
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
  const auto chords = parseChords("1 1 6 6 7 7 5M 5M 1 1 6 6 7 7 5M 5M 1 1 6 6 7 7 5M 5M", song.key(), 4);
  song.melody(tune, sawLead, 0.42, 0.1f, 0, 32);
  song.melody(tune, sawLead, 0.36, -0.1f, 1, 64);
  song.melody(tune, brass, 0.2, 0.25f, -1, 64, 0.9);
  song.bassFigure(chords, {{0, 0}, {0.5, 0}, {1, 3}, {1.5, 0}, {2, 0}, {2.5, 0}, {3, 3}, {3.5, 2}}, 0.4, bass, 0.5,
                  -2);
  song.strum(chords, {0, 1.5, 3}, 0.35, brass, 0.12, -0.3f, -1);
  song.sustainedChords(chords, pad, 0.05, 0.0f, -1);
  song.drums("X.x.X.x.", 0.5, kick, 0.6, 0.0f, 0, 24);
  song.drums("..X...X.", 0.5, snare, 0.45, 0.05f, 0, 24);
  song.drums("xoxoxoxoxoxoxoxo", 0.25, hat, 0.3, 0.3f, 0, 24);
  song.drums("X...............", 0.25, crash, 0.4, -0.3f, 0, 1);
  song.drums("X...............", 0.25, crash, 0.35, -0.3f, 8, 9);
  song.drums("X...............", 0.25, crash, 0.35, -0.3f, 16, 17);
  song.drums("............xoXX", 0.25, taiko, 0.35, 0.2f, 7, 8, 40);
  song.drums("............xoXX", 0.25, taiko, 0.35, 0.2f, 15, 16, 40);
  song.drums("........xoxoXXXX", 0.25, taiko, 0.35, 0.2f, 23, 24, 40);
  addReverb(song.track(), 1.6, 0.78);
  return std::move(song.track());
}

}  // namespace soundgen
