#include <gtest/gtest.h>

#include <malloc.h>

#include <cstddef>

#include "GpuFixture.h"
#include "display/FrameThrottle.h"
#include "display/Image.h"
#include "display/Quad.h"
#include "display/Sprite.h"

namespace {

std::size_t heapInUse() { return mallinfo2().uordblks; }

// Frames presented as fast as the loop can go, as with --fixed-step, must
// not pile up in the driver: each holds its commands until it is drawn.
TEST(FrameThrottle, UnpacedFramesDoNotPileUpInTheDriver) {
  GpuFixture gpu(256, 256);
  gpu.renderer.throttleFrames();
  gpu::Sprite stage;
  auto picture = gpu.solid(128, 128, 0x80FF8040);
  for (int i = 0; i < 40; ++i) {
    auto image = std::make_shared<gpu::Image>(picture);
    image->setX(i * 3);
    image->setY(i * 2);
    stage.addChild(image);
  }
  auto present = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      gpu.renderer.renderFrame(stage);
      gpu.renderer.present();
    }
  };
  present(30);
  const std::size_t settled = heapInUse();
  present(600);
  const std::size_t grown = heapInUse() > settled ? heapInUse() - settled : 0;
  EXPECT_LT(grown, 8u << 20) << "bytes held after 600 more frames";
}

TEST(FrameThrottle, OnlyTheOpenGlBackEndIsThrottled) {
  GpuFixture opengl(32, 32, "opengl");
  EXPECT_TRUE(gpu::FrameThrottle(opengl.renderer.sdlRenderer()).active());
  GpuFixture software(32, 32, "software");
  EXPECT_FALSE(gpu::FrameThrottle(software.renderer.sdlRenderer()).active());
}

}  // namespace
