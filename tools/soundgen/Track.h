#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

constexpr int sampleRate = 44100;

inline long frameAt(double seconds) { return static_cast<long>(seconds * sampleRate + 0.5); }

// A stereo buffer that voices mix into. A looping track wraps: whatever rings
// past its end sounds again at its start, so the loop seam is continuous.
class Track {
 public:
  Track(long frames, bool looping);

  void add(long frame, float left, float right);
  void addPanned(long frame, float mono, float pan);  // pan -1 (left) .. 1 (right)

  long frames() const { return static_cast<long>(left_.size()); }
  bool looping() const { return looping_; }
  std::vector<float>& left() { return left_; }
  std::vector<float>& right() { return right_; }
  const std::vector<float>& left() const { return left_; }
  const std::vector<float>& right() const { return right_; }

 private:
  std::vector<float> left_;
  std::vector<float> right_;
  bool looping_;
};

}  // namespace soundgen
