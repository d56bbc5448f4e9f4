/*
 * Measures how loud a finished track is and rescales it in place. measure() scans the frames for
 * the sample peak and slides a short window along for the loudest stretch, and normalise() turns
 * both figures into a single gain. fadeEdges() does not depend on either and ramps the two ends
 * from zero.
 */
#include "Loudness.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Levels measure(const Track& track) {
  const long n = track.frames();
  const long window = std::min(n, frameAt(0.3));
  double peak = 0;
  for (long i = 0; i < n; ++i)
    peak = std::max({peak, std::abs(static_cast<double>(track.left()[i])), std::abs(static_cast<double>(track.right()[i]))});

  // Sliding sum of squares over both channels.
  auto energy = [&](long i) {
    const double l = track.left()[i], r = track.right()[i];
    return 0.5 * (l * l + r * r);
  };
  double sum = 0;
  for (long i = 0; i < window; ++i) sum += energy(i);
  double loudest = sum;
  for (long i = window; i < n; ++i) {
    // Adding the frame that enters and dropping the one that leaves keeps the cost linear in the
    // track's length.
    sum += energy(i) - energy(i - window);
    loudest = std::max(loudest, sum);
  }
  return {peak, window > 0 ? std::sqrt(std::max(0.0, loudest) / window) : 0.0};
}

void normalise(Track& track, double windowRms, double maxPeak) {
  const Levels levels = measure(track);
  // Silence has no level to scale, and the peak would divide by zero below.
  if (levels.peak <= 0) return;
  // A measured RMS of 0.1 and peak of 0.5 with targets 0.2 and 0.8 give min(2, 1.6), so the peak
  // limit decides.
  const double gain = std::min(windowRms / levels.loudestWindow, maxPeak / levels.peak);
  for (float& s : track.left()) s = static_cast<float>(s * gain);
  for (float& s : track.right()) s = static_cast<float>(s * gain);
}

void fadeEdges(Track& track, double inSeconds, double outSeconds) {
  const long n = track.frames();
  const long in = std::min(n, frameAt(inSeconds));
  const long out = std::min(n, frameAt(outSeconds));
  auto scale = [&](long i, double g) {
    track.left()[static_cast<size_t>(i)] *= static_cast<float>(g);
    track.right()[static_cast<size_t>(i)] *= static_cast<float>(g);
  };
  for (long i = 0; i < in; ++i) scale(i, static_cast<double>(i) / in);
  for (long i = 0; i < out; ++i) scale(n - 1 - i, static_cast<double>(i) / out);
}

}  // namespace soundgen
