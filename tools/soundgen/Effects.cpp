/*
 * Synthesises short sound effects, each function returning a finished track. The pop and the laser
 * are computed sample by sample from running phases, decaying envelopes and seeded noise; the
 * others place instrument voices at set times. Where reverb is used it is the last step, so it
 * covers everything already in the track.
 */
#include "Effects.h"

#include <cmath>
#include <tuple>

#include "Dsp.h"
#include "Reverb.h"
#include "Voices.h"

namespace soundgen {

namespace {

double hz(int midi) { return midiToHz(midi); }

}  // namespace

Track click() {
  Track track(frameAt(0.09), false);
  woodTick(track, {0.002, 1750, 0.0, 0.9, 0.0f});
  return track;
}

Track bubblePop() {
  Track track(frameAt(0.2), false);
  // Summed up sample by sample because the pitch moves, from 380 Hz towards 1480 Hz; frequency
  // times time would give the wrong pitch while it glides.
  double phase = 0;
  Noise noise(7);
  for (long i = 0; i < track.frames(); ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    // The film snaps (a breath of noise) and the bubble's note jumps up.
    phase += (380.0 + 1100.0 * (1.0 - decay(t, 0.012))) / sampleRate;
    // The ramp over the first 0.8 ms keeps the onset from clicking.
    const double body = sine(phase) * decay(t, 0.03) * std::min(1.0, t / 0.0008);
    const double snap = noise.next() * decay(t, 0.002);
    track.addPanned(i, static_cast<float>(0.8 * body + 0.3 * snap), 0.0f);
  }
  return track;
}

Track laserExplosion() {
  Track track(frameAt(2.4), false);
  double laser = 0;
  double rumble = 0;
  Noise noise(11);
  OnePoleLowpass blast;
  OnePoleLowpass blastSmooth;
  const double boom = 0.22;  // the blast follows the beam
  for (long i = 0; i < track.frames(); ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    // Falls from 2560 Hz towards 160 Hz.
    const double beamHz = 2400.0 * decay(t, 0.08) + 160.0;
    laser += beamHz / sampleRate;
    // A sine at three times the beam's phase bends that phase and adds overtones. By the cut at
    // 0.45 s the envelope is down to about 4 percent.
    const double beam =
        t < 0.45 ? sine(laser + 0.35 * sine(3.0 * laser)) * decay(t, 0.14) * std::min(1.0, t / 0.003) : 0.0;
    double explosion = 0;
    if (t >= boom) {
      // Time since the blast began, so its envelopes start fresh while the beam is still fading.
      const double u = t - boom;
      blast.setCutoff(3800.0 * decay(u, 0.22) + 140.0);
      rumble += (42.0 + 40.0 * decay(u, 0.1)) / sampleRate;
      const double attack = std::min(1.0, u / 0.004);
      explosion = attack * (1.6 * blastSmooth.process(blast.process(noise.next())) * decay(u, 0.5) +
                            0.7 * sine(rumble) * decay(u, 0.45));
    }
    track.addPanned(i, static_cast<float>(0.5 * beam + explosion), static_cast<float>(0.3 * std::sin(t * 9)));
  }
  addReverb(track, 1.6);
  return track;
}

Track clockTicks() {
  Track track(frameAt(2.0), true);
  // High and low ticks alternate every 0.5 s. The last falls at 1.6 s and a repeat's first at 2.1
  // s, so the beat stays even across the loop.
  for (const double at : {0.1, 1.1}) woodTick(track, {at, 2600, 0.0, 0.8, -0.1f});
  for (const double at : {0.6, 1.6}) woodTick(track, {at, 1900, 0.0, 0.7, 0.1f});
  return track;
}

Track puzzleComplete() {
  Track track(frameAt(3.4), false);
  const int rising[] = {72, 76, 79, 84, 88, 91};
  for (int i = 0; i < 6; ++i) bell(track, {0.07 * i, hz(rising[i]), 0.3, 0.5, -0.4f + 0.16f * i});
  for (const int note : {84, 88, 91}) bell(track, {0.5, hz(note), 1.8, 0.35, 0.0f});
  for (const int note : {60, 64, 67, 72}) pad(track, {0.45, hz(note), 1.4, 0.12, 0.0f});
  bass(track, {0.45, hz(48), 1.2, 0.35, 0.0f});
  // A sparkle of high pentatonic notes.
  const int sparkle[] = {96, 91, 100, 93, 98, 103, 96, 100};
  // The notes fade as they go, from 0.18 to 0.075, and alternate between the two sides.
  for (int i = 0; i < 8; ++i)
    marimba(track, {0.62 + 0.13 * i, hz(sparkle[i]), 0.1, 0.18 - 0.015 * i, (i % 2 ? 0.5f : -0.5f)});
  addReverb(track, 2.5);
  return track;
}

Track bossAppears() {
  Track track(frameAt(5.0), false);
  // The first entry fixes the tuple type for the braced ones. Three strokes lead into the chord at
  // 1.0 s; the fourth lands with the crash.
  for (const auto& [at, note, gain] : {std::tuple{0.0, 33, 1.0}, {0.42, 33, 0.9}, {0.84, 36, 1.0}, {3.3, 31, 1.0}})
    taiko(track, {at, hz(note), 0.0, gain, 0.0f});
  for (const int note : {50, 53, 57}) brass(track, {1.0, hz(note), 2.0, 0.3, 0.0f});
  brass(track, {1.0, hz(62), 2.0, 0.18, 0.3f});
  bass(track, {1.0, hz(38), 2.1, 0.5, 0.0f});
  for (const int note : {50, 53, 57}) pad(track, {1.0, hz(note), 2.6, 0.1, 0.0f});
  crash(track, {3.3, 0, 0, 0.5, -0.2f});
  addReverb(track, 2.8, 0.85);
  return track;
}

Track youWin() {
  Track track(frameAt(3.6), false);
  // Three call notes at 0, 0.14 and 0.28 s lead to the chord at 3 * step = 0.42 s.
  const double step = 0.14;
  const int call[] = {67, 71, 74};
  for (int i = 0; i < 3; ++i) {
    brass(track, {step * i, hz(call[i]), 0.11, 0.55, 0.1f});
    snare(track, {step * i, 0, 0, 0.25, 0.0f});
  }
  brass(track, {3 * step, hz(79), 1.3, 0.55, 0.1f});
  for (const int note : {55, 59, 62, 67}) brass(track, {3 * step, hz(note), 1.2, 0.25, -0.2f});
  bass(track, {3 * step, hz(43), 1.2, 0.45, 0.0f});
  crash(track, {3 * step, 0, 0, 0.4, 0.3f});
  kick(track, {3 * step, 0, 0, 0.6, 0.0f});
  // The pitches zigzag downwards: 86, 90, 84, 88, 82.
  for (int i = 0; i < 5; ++i) bell(track, {0.55 + 0.1 * i, hz(86 + (i % 2 ? 5 : 0) - i), 0.2, 0.15, i % 2 ? 0.4f : -0.4f});
  addReverb(track, 2.4);
  return track;
}

Track gameOver() {
  Track track(frameAt(4.0), false);
  const int falling[] = {67, 66, 65};
  // Three semitone steps 0.5 s apart; the long final note then enters at 1.5 s together with the
  // pad and bass.
  for (int i = 0; i < 3; ++i) clarinet(track, {0.5 * i, hz(falling[i]), 0.42, 0.5, 0.0f});
  clarinet(track, {1.5, hz(63), 1.4, 0.5, 0.0f});
  for (const int note : {48, 55, 60}) pad(track, {1.5, hz(note), 1.3, 0.12, 0.0f});
  bass(track, {1.5, hz(36), 1.4, 0.4, 0.0f});
  addReverb(track, 2.6);
  return track;
}

}  // namespace soundgen
