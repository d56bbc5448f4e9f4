/*
 * Building blocks for synthesis: a table sine, a sawtooth with softened jumps and two filters.
 * Filter coefficients are kept apart from the running state, so a cutoff can move mid-sound
 * without resetting the signal.
 */
#include "Dsp.h"

#include <algorithm>
#include <array>

#include "Track.h"

namespace soundgen {

namespace {

constexpr int tableSize = 8192;

// The extra last entry lets sine() interpolate from index 8191 without wrapping.
const std::array<double, tableSize + 1>& sineTable() {
  static const auto table = [] {
    std::array<double, tableSize + 1> t{};
    for (int i = 0; i <= tableSize; ++i) t[static_cast<size_t>(i)] = std::sin(2.0 * M_PI * i / tableSize);
    return t;
  }();
  return table;
}

// Rounds off the saw's jump within one step either side of the wrap: at phase 0 it returns -1, so
// saw() gives 0 instead of -1.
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

void OnePoleLowpass::setCutoff(double hz) {
  coefficient_ = 1.0 - std::exp(-2.0 * M_PI * hz / sampleRate);
}

void StateVariableFilter::set(double cutoffHz, double resonance) {
  // The upper clamp stays below half the sample rate, where the tangent blows up.
  const double g = std::tan(M_PI * std::clamp(cutoffHz, 20.0, 0.45 * sampleRate) / sampleRate);
  k_ = 2.0 - 2.0 * std::clamp(resonance, 0.0, 0.98);
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

StateVariableFilter::Outputs StateVariableFilter::step(double x) {
  const double v3 = x - s2_;
  const double v1 = a1_ * s1_ + a2_ * v3;
  const double v2 = s2_ + a2_ * s1_ + a3_ * v3;
  s1_ = 2.0 * v1 - s1_;
  s2_ = 2.0 * v2 - s2_;
  return {v2, v1, x - k_ * v1 - v2};
}

}  // namespace soundgen
