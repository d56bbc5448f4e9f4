/*
 * Adds a reverberant tail to a track in place. Both sides are summed to one input, which two
 * Channels turn into separate left and right tails. Inside a Channel the combs run side by side on
 * that input, and their sum then passes through the allpasses one after another.
 */
#include "Reverb.h"

#include <array>
#include <vector>

namespace soundgen {

namespace {

// A delay line with smoothed feedback: an impulse returns at full level after `length` samples,
// then at 0.75 * feedback, with the rest smeared over later samples. Feedback has to stay below 1
// or the tail would not die away.
class Comb {
 public:
  Comb(size_t length, double feedback) : buffer_(length, 0.0), feedback_(feedback) {}
  double process(double x) {
    const double out = buffer_[index_];
    damped_ = out * 0.75 + damped_ * 0.25;
    buffer_[index_] = x + damped_ * feedback_;
    index_ = (index_ + 1) % buffer_.size();
    return out;
  }

 private:
  std::vector<double> buffer_;
  double feedback_;
  double damped_ = 0.0;
  size_t index_ = 0;
};

// An impulse comes out at once as -1, then as 1 and 0.5 at each further `length`, which thickens
// the echoes.
class Allpass {
 public:
  explicit Allpass(size_t length) : buffer_(length, 0.0) {}
  double process(double x) {
    const double delayed = buffer_[index_];
    buffer_[index_] = x + delayed * 0.5;
    index_ = (index_ + 1) % buffer_.size();
    return delayed - x;
  }

 private:
  std::vector<double> buffer_;
  size_t index_ = 0;
};

class Channel {
 public:
  Channel(size_t spread, double roomSize) {
    // Unequal lengths keep the echoes from falling together; `spread` shifts them all so the sides
    // differ.
    for (const size_t length : {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617}) combs_.emplace_back(length + spread, roomSize);
    for (const size_t length : {556, 441, 341, 225}) allpasses_.emplace_back(length + spread);
  }
  double process(double x) {
    double sum = 0;
    for (Comb& comb : combs_) sum += comb.process(x);
    for (Allpass& allpass : allpasses_) sum = allpass.process(sum);
    return sum;
  }

 private:
  std::vector<Comb> combs_;
  std::vector<Allpass> allpasses_;
};

}  // namespace

void addReverb(Track& track, double wet, double roomSize) {
  Channel left(0, roomSize);
  Channel right(23, roomSize);
  const long n = track.frames();
  std::vector<float> outLeft(static_cast<size_t>(n));
  std::vector<float> outRight(static_cast<size_t>(n));
  const int passes = track.looping() ? 2 : 1;
  for (int pass = 0; pass < passes; ++pass)
    for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
      const double input = 0.015 * (track.left()[i] + track.right()[i]);
      // A second pass overwrites the first, whose work is to fill the delay lines. The track
      // itself must stay dry until both are done.
      outLeft[i] = static_cast<float>(left.process(input));
      outRight[i] = static_cast<float>(right.process(input));
    }
  for (size_t i = 0; i < static_cast<size_t>(n); ++i) {
    track.left()[i] += static_cast<float>(wet * outLeft[i]);
    track.right()[i] += static_cast<float>(wet * outRight[i]);
  }
}

}  // namespace soundgen
