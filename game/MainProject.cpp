#include "game/MainProject.h"

#include "core/Application.h"
#include "core/Loop.h"
#include "display/Engine.h"
#include "game/MossbankGame.h"
#include "game/SplashScreen.h"
#include "game/assets/AssetsManager.h"
#include "game/keyboard/Key.h"
#include "game/utils/RatingPromptWrapper.h"
#include "vector/Stage.h"

namespace game {

core::Point MainProject::deviceSize(core::Point fullScreen, core::Point window) {
  if (fullScreen.x == 1680 && fullScreen.y == 1050) return window;
  return fullScreen;
}

MainProject::MainProject(gpu::Engine& engine) : engine_(engine) {
  addEventListener("addedToStage", this, [this](core::Event&) {
    removeEventListener("addedToStage", this);
    if (vec::Stage* s = stage()) setUpStage(*s);
  });
}

void MainProject::setUpStage(vec::Stage& stage) {
  Key::initialize(stage);
  // The classic stage is top-left aligned and unscaled: one unit is one device pixel.
  const core::Point device =
      deviceSize({static_cast<double>(stage.fullScreenWidth()), static_cast<double>(stage.fullScreenHeight())},
                 {static_cast<double>(stage.stageWidth()), static_cast<double>(stage.stageHeight())});
  screenWidth = static_cast<int32_t>(device.x / ASSETS_SCALED);
  screenHeight = static_cast<int32_t>(device.y / ASSETS_SCALED);
  AssetsManager::setStageDimations(screenWidth, screenHeight);
  AssetsManager::realStage = &stage;

  splashScreen = std::make_shared<SplashScreen>();
  addChild(splashScreen);
  // The splash covers the screen in the first frame; its textures are made
  // with the rest of the launch, not in that frame.
  engine_.readyOverlayCover(stage.stageWidth(), stage.stageHeight());

  const std::weak_ptr<DisplayObject> self = weak_from_this();
  core::setTimeout(
      [self] {
        if (auto entry = self.lock()) static_cast<MainProject&>(*entry).initialiseGpuEngine();
      },
      200);

  // On every processor: awake while in front, normal idle mode behind.
  stage.deactivate.add(this, [] { core::Application::instance().setIdleMode(core::IdleMode::Normal); });
  stage.activate.add(this, [] { core::Application::instance().setIdleMode(core::IdleMode::KeepAwake); });

  RatingPromptWrapper::initialise(stage);
}

void MainProject::initialiseGpuEngine() {
  // The engine always rebuilds its textures after a lost context and takes
  // multi-touch and gestures from the pointer it is fed.
  // With an odd device dimension the viewport is one pixel short of the screen.
  engine_.renderer().setViewport({0, 0, ASSETS_SCALED * screenWidth, ASSETS_SCALED * screenHeight}, screenWidth,
                                 screenHeight);
  engine_.stage().setStageSize(screenWidth, screenHeight);
  gpuEngine = &engine_;
  AssetsManager::renderer = &engine_.renderer();
  engine_.start([] { return std::make_shared<MossbankGame>(); });
}

}  // namespace game
