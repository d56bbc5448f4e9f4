#pragma once

#include <cmath>
#include <cstdint>

namespace soundgen {

// Sine of a phase given in cycles, from a table: voices call it billions of
// times per run.
double sine(double cycles);

// Band-limited sawtooth (PolyBLEP) of a phase in cycles [0, 1) advancing by
// `step` cycles per sample.
double saw(double phase, double step);

inline double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Deterministic noise: every run of the generator makes identical files.
class Noise {
 public:
  explicit Noise(std::uint64_t seed) : state_(seed * 2654435761u + 0x9E3779B97F4A7C15ull) {}
  double next() {  // uniform in [-1, 1)
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return static_cast<double>(state_ >> 11) / 4503599627370496.0 - 1.0;
  }

 private:
  std::uint64_t state_;
};

class OnePoleLowpass {
 public:
  void setCutoff(double hz);
  double process(double x) { return state_ += coefficient_ * (x - state_); }

 private:
  double coefficient_ = 1.0;
  double state_ = 0.0;
};

// State-variable filter in trapezoidal form: stable at any cutoff and
// resonance, so drums can sit their noise high up the spectrum.
class StateVariableFilter {
 public:
  void set(double cutoffHz, double resonance);  // resonance 0 (none) .. <1
  double lowpass(double x) { return step(x).low; }
  double highpass(double x) { return step(x).high; }
  double bandpass(double x) { return step(x).band; }

 private:
  struct Outputs {
    double low, band, high;
  };
  Outputs step(double x);
  double k_ = 2.0, a1_ = 1.0, a2_ = 0.0, a3_ = 0.0;
  double s1_ = 0.0, s2_ = 0.0;
};

// Exponential decay from 1 with the given time constant.
inline double decay(double t, double tau) { return std::exp(-t / tau); }

}  // namespace soundgen
