#include "Dsp.h"

#include <algorithm>
#include <array>

#include "Track.h"

namespace soundgen {

namespace {

constexpr int tableSize = 8192;

const std::array<double, tableSize + 1>& sineTable() {
  static const auto table = [] {
    std::array<double, tableSize + 1> t{};
    for (int i = 0; i <= tableSize; ++i) t[static_cast<size_t>(i)] = std::sin(2.0 * M_PI * i / tableSize);
    return t;
  }();
  return table;
}

double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

double sine(double cycles) {
  const double wrapped = (cycles - std::floor(cycles)) * tableSize;
  const int i = static_cast<int>(wrapped);
  const double frac = wrapped - i;
  const auto& t = sineTable();
  return t[static_cast<size_t>(i)] + frac * (t[static_cast<size_t>(i) + 1] - t[static_cast<size_t>(i)]);
}

double saw(double phase, double step) { return 2.0 * phase - 1.0 - polyBlep(phase, step); }

double square(double phase, double step) {
  double value = phase < 0.5 ? 1.0 : -1.0;
  value += polyBlep(phase, step);
  double shifted = phase + 0.5;
  shifted -= std::floor(shifted);
  return value - polyBlep(shifted, step);
}

void OnePoleLowpass::setCutoff(double hz) {
  coefficient_ = 1.0 - std::exp(-2.0 * M_PI * hz / sampleRate);
}

void StateVariableFilter::set(double cutoffHz, double resonance) {
  f_ = 2.0 * std::sin(M_PI * std::clamp(cutoffHz, 20.0, sampleRate / 6.0) / sampleRate);
  damping_ = std::clamp(2.0 - 2.0 * resonance, 0.1, 2.0);
}

void StateVariableFilter::step(double x) {
  low_ += f_ * band_;
  high_ = x - low_ - damping_ * band_;
  band_ += f_ * high_;
}

double StateVariableFilter::lowpass(double x) {
  step(x);
  return low_;
}

double StateVariableFilter::highpass(double x) {
  step(x);
  return high_;
}

double StateVariableFilter::bandpass(double x) {
  step(x);
  return band_;
}

}  // namespace soundgen
