#pragma once

#include <cstdint>
#include <memory>

#include "core/Geometry.h"
#include "vector/Sprite.h"

namespace gpu {
class Engine;
}

namespace vec {
class Stage;
}

namespace game {

class SplashScreen;

// The entry object, a sprite the platform puts on the classic stage. Once on
// the stage it fixes the stage metrics, shows the splash and, 200 ms later,
// starts the GPU tree with MossbankGame as its root.
class MainProject : public vec::Sprite {
 public:
  // Device pixels per logical stage unit, in each direction.
  static constexpr double ASSETS_SCALED = 2;
  // The splash while it is up; null once the start-up has removed it.
  static inline std::shared_ptr<SplashScreen> splashScreen;
  // The GPU tree, once it has been started.
  static inline gpu::Engine* gpuEngine = nullptr;

  // The device's screen size: the full screen, except that a full screen of
  // exactly 1680 x 1050 is taken for a desktop window and the window's size is used.
  static core::Point deviceSize(core::Point fullScreen, core::Point window);

  // `engine` is the platform's GPU tree, not yet started.
  explicit MainProject(gpu::Engine& engine);

  // The logical stage size.
  int32_t screenWidth = 0;
  int32_t screenHeight = 0;

 private:
  void setUpStage(vec::Stage& stage);
  void initialiseGpuEngine();

  gpu::Engine& engine_;
};

}  // namespace game
