#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "display/DamageHistory.h"

namespace {

using gpu::DamageHistory;
using gpu::DamageRegion;
using gpu::PixelRect;

constexpr int kWidth = 40, kHeight = 30;

// A window of `buffers` back buffers taken in turn, each holding the frame
// last drawn into it; one buffer is a surface a present leaves alone. Every
// frame it is drawn only where the history says, and must then hold the
// whole truth.
struct SwapChain {
  explicit SwapChain(int buffers)
      : pixels(static_cast<std::size_t>(buffers), std::vector<int>(kWidth * kHeight, -1)),
        presentedAt(static_cast<std::size_t>(buffers), -1) {}

  // What EGL_EXT_buffer_age would answer.
  int age() const {
    if (pixels.size() == 1) return 1;
    return presentedAt[current] < 0 ? 0 : presents - presentedAt[current];
  }
  void draw(const std::vector<int>& truth, const DamageRegion& changed) {
    DamageRegion damage = changed;
    if (!history.addMissedBy(age(), damage)) damage.addAll();
    history.frameDrawn(changed);
    for (const PixelRect& r : damage.rects())
      for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) pixels[current][y * kWidth + x] = truth[y * kWidth + x];
  }
  void present() {
    history.framePresented();
    presentedAt[current] = presents++;
    current = (current + 1) % pixels.size();
  }

  DamageHistory history;
  std::vector<std::vector<int>> pixels;
  std::vector<int> presentedAt;
  std::size_t current = 0;
  int presents = 0;
};

// Random frames, some drawn twice before a present, some presented with
// nothing drawn, on one to more buffers than the history remembers.
TEST(DamageHistory, ABufferOfAnyAgeDrawnWhereItSaysHoldsTheWholeFrame) {
  for (int buffers : {1, 2, 3, DamageHistory::maxPresents + 2}) {
    SCOPED_TRACE("buffers " + std::to_string(buffers));
    std::mt19937 random(static_cast<unsigned>(buffers));
    SwapChain chain(buffers);
    std::vector<int> truth(kWidth * kHeight, 0);
    // What changed since the last frame drawn, as a renderer's diff finds it.
    DamageRegion changed;
    changed.reset(kWidth, kHeight);
    for (int frame = 1; frame <= 300; ++frame) {
      if (frame == 1 || random() % 40 == 0) changed.addAll();
      for (int n = static_cast<int>(random() % 4); n > 0; --n) {
        const int x = static_cast<int>(random() % kWidth), y = static_cast<int>(random() % kHeight);
        const PixelRect r{x, y, std::min(kWidth, x + 1 + static_cast<int>(random() % 9)),
                          std::min(kHeight, y + 1 + static_cast<int>(random() % 7))};
        changed.add(r);
        for (int py = r.y0; py < r.y1; ++py)
          for (int px = r.x0; px < r.x1; ++px) truth[py * kWidth + px] = frame;
      }
      const unsigned what = random() % 10;
      if (what == 0 && frame > 1) {  // presented with nothing drawn
        chain.present();
        continue;
      }
      chain.draw(truth, changed);
      ASSERT_EQ(chain.pixels[chain.current], truth) << "frame " << frame << " at age " << chain.age();
      changed.reset(kWidth, kHeight);
      if (what != 1) chain.present();  // else drawn again before a present
    }
  }
}

// On a target large enough that none of these merge.
DamageRegion region(std::initializer_list<PixelRect> rects) {
  DamageRegion r;
  r.reset(1000, 1000);
  for (const PixelRect& p : rects) r.add(p);
  return r;
}

TEST(DamageHistory, AddsThePresentsABufferMissedOrAsksForTheWholeFrame) {
  const PixelRect a{0, 0, 2, 2}, b{500, 500, 503, 503}, now{900, 900, 901, 901};
  DamageHistory history;
  DamageRegion into = region({now});
  EXPECT_FALSE(history.addMissedBy(0, into)) << "an undefined buffer";
  EXPECT_FALSE(history.addMissedBy(2, into)) << "no present seen yet";
  EXPECT_TRUE(history.addMissedBy(1, into)) << "last frame's pixels";
  EXPECT_EQ(into.area(), 1);

  history.frameDrawn(region({a}));
  history.framePresented();
  history.frameDrawn(region({b}));
  history.framePresented();
  into = region({now});
  ASSERT_TRUE(history.addMissedBy(2, into));
  EXPECT_EQ(into.area(), 1 + 9) << "the last present's change";
  into = region({now});
  EXPECT_FALSE(history.addMissedBy(3, into)) << "older than any present seen";

  history.frameDrawn(region({}));
  into = region({now});
  ASSERT_TRUE(history.addMissedBy(3, into));
  EXPECT_EQ(into.area(), 1) << "drawn into since the present: holds the frame before";
  history.framePresented();
  into = region({now});
  ASSERT_TRUE(history.addMissedBy(3, into));
  EXPECT_EQ(into.area(), 1 + 9) << "shown with the first change: misses the second";
  EXPECT_FALSE(history.addMissedBy(4, into));

  // Shown with nothing drawn: the buffer then on show holds an older frame.
  history.framePresented();
  history.frameDrawn(region({now}));
  history.framePresented();
  into = region({now});
  EXPECT_TRUE(history.addMissedBy(3, into)) << "shown before the empty present";
  EXPECT_FALSE(history.addMissedBy(2, into)) << "shown by the empty present";

  for (int i = 0; i < DamageHistory::maxPresents; ++i) {
    history.frameDrawn(region({a}));
    history.framePresented();
  }
  EXPECT_TRUE(history.addMissedBy(DamageHistory::maxPresents, into));
  EXPECT_FALSE(history.addMissedBy(DamageHistory::maxPresents + 1, into)) << "older than it remembers";
  history.frameDrawn(region({}));
  EXPECT_TRUE(history.addMissedBy(DamageHistory::maxPresents + 1, into)) << "drawn into since, whatever its age";
}

}  // namespace
