#pragma once

#include <cmath>
#include <cstdint>

namespace soundgen {

// Sine of a phase given in cycles, from a table: voices call it billions of
// times per run.
double sine(double cycles);

// Band-limited sawtooth and square (PolyBLEP) of a phase in cycles [0, 1)
// advancing by `step` cycles per sample.
double saw(double phase, double step);
double square(double phase, double step);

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

// Chamberlin state-variable filter; stable for cutoffs below a sixth of the
// sample rate, which is all the voices ask of it.
class StateVariableFilter {
 public:
  void set(double cutoffHz, double resonance);
  double lowpass(double x);
  double highpass(double x);
  double bandpass(double x);

 private:
  void step(double x);
  double f_ = 0.1, damping_ = 1.0;
  double low_ = 0.0, band_ = 0.0, high_ = 0.0;
};

// Exponential decay from 1 with the given time constant.
inline double decay(double t, double tau) { return std::exp(-t / tau); }

}  // namespace soundgen
