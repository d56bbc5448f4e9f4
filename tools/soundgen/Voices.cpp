/*
 * Mixes pitched and percussive voices into a Track, each one a lambda that returns a single sample
 * for a time t. render calls that lambda once per frame in rising order, scales the result by gain
 * and a closing fade, and hands it to addPanned. Phases, noise and filters live in the enclosing
 * voice function and advance one step per call, so a lambda must not run twice for one frame or
 * out of order. Phases count cycles, not radians, and grow by frequency times dt.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"

namespace soundgen {

namespace {

constexpr double dt = 1.0 / sampleRate;

// Attack, decay to a sustain level while held, then release.
double adsr(double t, double held, double attack, double decayTime, double sustain, double release) {
  // Shared by both stages so that the release starts from whatever level the note had reached.
  // With attack 0.06 and held 0.03 it falls from 0.5, not from the sustain level.
  auto level = [&](double u) {
    if (u < attack) return u / attack;
    return sustain + (1.0 - sustain) * std::exp(-(u - attack) / decayTime);
  };
  if (t < held) return level(t);
  // Reaches zero at held + release, so callers of adsr pass render the note length plus this same
  // release; a shorter extension would cut the tail.
  return level(held) * std::max(0.0, 1.0 - (t - held) / release);
}

// Runs `sample(t)` for every frame of a voice lasting `seconds`; the last
// few milliseconds fade so that no voice ends in a click.
template <typename Sample>
void render(Track& track, const Note& note, double seconds, Sample sample) {
  const long first = frameAt(note.start);
  const long count = frameAt(seconds);
  const double fadeFrames = frameAt(0.008);
  for (long i = 0; i < count; ++i) {
    // frameAt(0.008) is 353, so the gain stays at 1 until 353 frames remain and reaches 1/353 on
    // the last one.
    const double fade = std::min(1.0, (count - i) / fadeFrames);
    track.addPanned(first + i, static_cast<float>(note.gain * fade * sample(i * dt)), note.pan);
  }
}

// Vibrato that fades in after the note's onset, as players do.
double vibrato(double t, double rate, double depth, double delay) {
  // Yields a factor near 1 for the phase step. With delay 0.2 the swing is nil until 0.2 s and at
  // full depth from 0.5 s on.
  return 1.0 + depth * std::clamp((t - delay) / 0.3, 0.0, 1.0) * sine(rate * t);
}

// Derives the noise seed from the note alone, so repeated runs match. A start of 1 s at 440 Hz
// gives 44100 * 31 + 3520 = 1370620; notes equal in start and pitch share a seed.
std::uint64_t seedOf(const Note& note) {
  return static_cast<std::uint64_t>(frameAt(note.start)) * 31 + static_cast<std::uint64_t>(note.freq * 8);
}

}  // namespace

void flute(Track& track, const Note& note) {
  double phase = 0;
  Noise noise(seedOf(note));
  StateVariableFilter breath;
  breath.set(note.freq * 2.0, 0.6);
  render(track, note, note.length + 0.18, [&](double t) {
    phase += note.freq * vibrato(t, 5.1, 0.004, 0.2) * dt;
    const double env = adsr(t, note.length, 0.06, 0.15, 0.8, 0.18);
    const double tone = sine(phase) + 0.22 * sine(2 * phase) + 0.07 * sine(3 * phase);
    return env * (0.8 * tone + 0.12 * breath.bandpass(noise.next()));
  });
}

void whistle(Track& track, const Note& note) {
  double phase = 0;
  render(track, note, note.length + 0.1, [&](double t) {
    phase += note.freq * vibrato(t, 6.0, 0.006, 0.12) * dt;
    const double env = adsr(t, note.length, 0.02, 0.1, 0.75, 0.1);
    return env * (0.85 * sine(phase) + 0.12 * sine(2 * phase));
  });
}

void clarinet(Track& track, const Note& note) {
  double phase = 0;
  render(track, note, note.length + 0.12, [&](double t) {
    phase += note.freq * vibrato(t, 4.6, 0.003, 0.3) * dt;
    const double env = adsr(t, note.length, 0.035, 0.2, 0.75, 0.12);
    return env * 0.7 *
           (sine(phase) + 0.36 * sine(3 * phase) + 0.16 * sine(5 * phase) + 0.07 * sine(7 * phase) +
            0.05 * sine(2 * phase));
  });
}

void pluck(Track& track, const Note& note) {
  // Additive string: upper partials die faster, higher notes ring shorter.
  const double ring = 1.4 * std::pow(220.0 / note.freq, 0.3);
  double phase = 0;
  render(track, note, note.length + 0.12, [&](double t) {
    phase += note.freq * dt;
    double v = 0;
    for (int k = 1; k <= 8; ++k) {
      // Keeps partials well under half the sample rate, beyond which they would alias. A 2000 Hz
      // note gets four; one above 9000 Hz gets none and stays silent.
      if (note.freq * k > 9000) break;
      v += sine(k * phase) / std::pow(k, 1.3) * decay(t, ring / (1.0 + 0.7 * (k - 1)));
    }
    const double attack = std::min(1.0, t / 0.002);
    const double release = t < note.length ? 1.0 : std::max(0.0, 1.0 - (t - note.length) / 0.12);
    return 0.7 * v * attack * release;
  });
}

void mandolin(Track& track, const Note& note) {
  // A bright, picked string: many partials that fall off gently, a short pick
  // click, and a doubled course a few cents apart that shimmers.
  const double ring = 0.9 * std::pow(330.0 / note.freq, 0.35);
  double phase = 0;
  double course = 0;
  Noise noise(seedOf(note));
  StateVariableFilter pick;
  pick.set(6500, 0.5);
  render(track, note, note.length + 0.1, [&](double t) {
    phase += note.freq * dt;
    // A ratio of 1.003 is about 5 cents, which at 440 Hz beats roughly 1.3 times a second.
    course += note.freq * 1.003 * dt;
    double v = 0;
    for (int k = 1; k <= 14; ++k) {
      if (note.freq * k > 14000) break;
      const double partial = decay(t, ring / (1.0 + 0.45 * (k - 1))) / std::pow(k, 0.85);
      v += partial * (sine(k * phase) + 0.6 * sine(k * course));
    }
    const double attack = std::min(1.0, t / 0.0015);
    const double release = t < note.length ? 1.0 : std::max(0.0, 1.0 - (t - note.length) / 0.1);
    // The pick noise bypasses the attack ramp, so the click leads while the strings are still
    // rising.
    return 0.32 * attack * release * v + 0.5 * pick.highpass(noise.next()) * decay(t, 0.004);
  });
}

// A struck bar is not damped when the note ends: length can only extend the 0.9 s minimum. The
// phase must stay unwrapped, since 3.93 and 9.2 are not whole multiples and a wrap would make
// those partials jump.
void marimba(Track& track, const Note& note) {
  double phase = 0;
  render(track, note, std::max(note.length, 0.9), [&](double t) {
    phase += note.freq * dt;
    const double attack = std::min(1.0, t / 0.0015);
    return attack * (sine(phase) * decay(t, 0.32) + 0.28 * sine(3.93 * phase) * decay(t, 0.05) +
                     0.08 * sine(9.2 * phase) * decay(t, 0.012));
  });
}

void bell(Track& track, const Note& note) {
  double phase = 0;
  render(track, note, std::max(note.length, 1.8), [&](double t) {
    phase += note.freq * dt;
    const double attack = std::min(1.0, t / 0.001);
    return 0.6 * attack *
           (sine(phase) * decay(t, 1.1) + 0.42 * sine(2.76 * phase) * decay(t, 0.4) +
            0.2 * sine(5.4 * phase) * decay(t, 0.18) + 0.1 * sine(8.93 * phase) * decay(t, 0.08));
  });
}

void epiano(Track& track, const Note& note) {
  double phase = 0;
  render(track, note, note.length + 0.25, [&](double t) {
    phase += note.freq * dt;
    const double index = 1.6 * decay(t, 0.35) + 0.15;
    const double env = adsr(t, note.length, 0.002, 0.9, 0.35, 0.25);
    // The modulator is divided by 2 pi because index is in radians while phase counts cycles.
    return 0.6 * env * (sine(phase + index * sine(phase) / (2 * M_PI)) + 0.1 * sine(14 * phase) * decay(t, 0.02));
  });
}

void pad(Track& track, const Note& note) {
  double phases[3] = {0.0, 0.31, 0.67};
  const double detune[3] = {1.0, 1.0042, 0.9958};
  StateVariableFilter filter;
  filter.set(std::min(note.freq * 3.0, 2500.0), 0.1);
  render(track, note, note.length + 0.7, [&](double t) {
    double v = 0;
    for (int i = 0; i < 3; ++i) {
      const double step = note.freq * detune[i] * dt;
      phases[i] += step;
      // Wrapping to 0..1 works here because saw takes the phase itself, not a fractional multiple
      // of it.
      phases[i] -= std::floor(phases[i]);
      v += saw(phases[i], step);
    }
    return adsr(t, note.length, 0.45, 1.0, 1.0, 0.7) * filter.lowpass(v);
  });
}

void bass(Track& track, const Note& note) {
  double phase = 0;
  render(track, note, note.length + 0.08, [&](double t) {
    phase += note.freq * dt;
    const double env = adsr(t, note.length, 0.006, 0.25, 0.6, 0.08);
    // Saturating before the envelope keeps the timbre steady as the note fades and bounds the
    // output to 0.6.
    return env * std::tanh(1.4 * (sine(phase) + 0.3 * sine(2 * phase) + 0.1 * sine(3 * phase))) * 0.6;
  });
}

void sawLead(Track& track, const Note& note) {
  double phases[2] = {0.0, 0.5};
  const double detune[2] = {1.0, 1.006};
  StateVariableFilter filter;
  render(track, note, note.length + 0.08, [&](double t) {
    filter.set(note.freq * (2.0 + 6.0 * decay(t, 0.12)), 0.35);
    double v = 0;
    for (int i = 0; i < 2; ++i) {
      const double step = note.freq * detune[i] * vibrato(t, 5.5, 0.003, 0.25) * dt;
      phases[i] += step;
      phases[i] -= std::floor(phases[i]);
      v += saw(phases[i], step);
    }
    return 0.8 * adsr(t, note.length, 0.004, 0.12, 0.7, 0.08) * filter.lowpass(v);
  });
}

void brass(Track& track, const Note& note) {
  double phase = 0;
  StateVariableFilter filter;
  render(track, note, note.length + 0.15, [&](double t) {
    const double env = adsr(t, note.length, 0.05, 0.25, 0.8, 0.15);
    // env is computed first because it also opens the filter: from 0.72 times the note's frequency
    // at onset to about 5.6 times at 0.09 s while held.
    filter.set(note.freq * (1.2 + 4.5 * std::min(1.0, t / 0.09)) * (0.6 + 0.4 * env), 0.2);
    const double step = note.freq * vibrato(t, 5.0, 0.004, 0.25) * dt;
    phase += step;
    phase -= std::floor(phase);
    return 0.9 * env * filter.lowpass(saw(phase, step));
  });
}

void kick(Track& track, const Note& note) {
  double phase = 0;
  Noise noise(seedOf(note));
  render(track, note, 0.7, [&](double t) {
    // The pitch drops toward a fixed 48 Hz; note.freq only affects the noise seed.
    phase += (48.0 + 110.0 * decay(t, 0.035)) * dt;
    return 0.95 * sine(phase) * decay(t, 0.17) + 0.15 * noise.next() * decay(t, 0.003);
  });
}

void snare(Track& track, const Note& note) {
  double phase = 0;
  Noise noise(seedOf(note));
  StateVariableFilter filter;
  filter.set(1800, 0.1);
  render(track, note, 0.3, [&](double t) {
    phase += 185.0 * dt;
    return 0.45 * sine(phase) * decay(t, 0.06) + 0.55 * filter.highpass(noise.next()) * decay(t, 0.09);
  });
}

void hat(Track& track, const Note& note) {
  Noise noise(seedOf(note));
  StateVariableFilter filter;
  filter.set(7000, 0.2);
  render(track, note, 0.12, [&](double t) { return 0.8 * filter.highpass(noise.next()) * decay(t, 0.028); });
}

void shaker(Track& track, const Note& note) {
  Noise noise(seedOf(note));
  StateVariableFilter filter;
  filter.set(5200, 0.3);
  render(track, note, 0.12, [&](double t) {
    return 0.7 * filter.highpass(noise.next()) * std::min(1.0, t / 0.012) * decay(t, 0.04);
  });
}

void crash(Track& track, const Note& note) {
  Noise noise(seedOf(note));
  StateVariableFilter filter;
  filter.set(4200, 0.1);
  render(track, note, 2.2, [&](double t) {
    // Ramps out over the last 0.2 s, for instance to half at 2.1 s, far more gently than render's
    // 8 ms fade.
    return 0.6 * filter.highpass(noise.next()) * decay(t, 0.7) * std::min(1.0, (2.2 - t) / 0.2);
  });
}

void taiko(Track& track, const Note& note) {
  double phase = 0;
  Noise noise(seedOf(note));
  OnePoleLowpass body;
  body.setCutoff(400);
  render(track, note, 0.9, [&](double t) {
    // Glides down to note.freq, so the tuning applies to the tail of the stroke, not its onset.
    phase += note.freq * (1.0 + 0.6 * decay(t, 0.05)) * dt;
    return sine(phase) * decay(t, 0.3) + 0.5 * body.process(noise.next()) * decay(t, 0.08);
  });
}

void woodTick(Track& track, const Note& note) {
  double phase = 0;
  Noise noise(seedOf(note));
  render(track, note, 0.06, [&](double t) {
    phase += note.freq * dt;
    return 0.8 * (sine(phase) + 0.4 * sine(2.7 * phase)) * decay(t, 0.008) + 0.25 * noise.next() * decay(t, 0.0015);
  });
}

}  // namespace soundgen
