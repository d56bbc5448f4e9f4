/*
 * Holds the table of packaged sounds and the length limits for each role, which the sound tests
 * loop over, so a new row is tested without further code.
 */
#pragma once

#include <string>
#include <vector>

// Every sound the game plays, by packaged name (assets/sounds/<name>.ogg),
// with the length its role allows.
enum class SoundRole { Click, Effect, Jingle, Music };

// Role and looping are independent: clockfxa is an Effect, held to 3 seconds at most, and still
// loops.
struct PackagedSound {
  std::string name;
  SoundRole role;
  bool loops;
};

// The list is built on the first call and shared by all source files that include it, so it is
// ready however early it is asked for.
inline const std::vector<PackagedSound>& packagedSounds() {
  static const std::vector<PackagedSound> sounds{
      {"soundfx1", SoundRole::Click, false},
      {"popSound", SoundRole::Click, false},
      {"soundfxlaserexplosion", SoundRole::Effect, false},
      {"clockfxa", SoundRole::Effect, true},
      {"soundcompletefx", SoundRole::Jingle, false},
      {"soundfx9", SoundRole::Jingle, false},
      {"soundyouwinfx", SoundRole::Jingle, false},
      {"soundgameoverfx", SoundRole::Jingle, false},
      {"intro_instrumental", SoundRole::Music, true},
      {"menuTheme", SoundRole::Music, true},
      {"song1", SoundRole::Music, true},
      {"song2", SoundRole::Music, true},
      {"song3", SoundRole::Music, true},
      {"song4", SoundRole::Music, true},
      {"song5", SoundRole::Music, true},
      {"song6", SoundRole::Music, true},
      {"song7", SoundRole::Music, true},
      {"intense", SoundRole::Music, true},
  };
  return sounds;
}

struct DurationRange {
  double minSeconds;
  double maxSeconds;
};

inline DurationRange allowedDuration(SoundRole role) {
  switch (role) {
    case SoundRole::Click: return {0.02, 0.5};
    case SoundRole::Effect: return {0.1, 3.0};
    case SoundRole::Jingle: return {0.5, 6.0};
    case SoundRole::Music: return {30.0, 90.0};
  }
  // Reached only by a value outside the enum; a sound of any length then exceeds the upper limit.
  return {0, 0};
}
