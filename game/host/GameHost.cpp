#include "game/host/GameHost.h"

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <thread>

#include "core/Application.h"
#include "game/MainProject.h"
#include "game/SplashScreen.h"
#include "game/assets/AssetsManager.h"
#include "game/keyboard/Key.h"
#include "game/utils/AtlasLoader.h"
#include "game/utils/MobileUtils.h"
#include "game/utils/RatingPromptWrapper.h"
#include "game/utils/SaveLoadData.h"
#include "game/utils/SoundLoopInstance.h"
#include "game/views/engine/PuzzleArea.h"
#include "game/views/engine/SunRays.h"
#include "media/MixerSoundBackend.h"
#include "media/SoundLibrary.h"
#include "media/WorkerQueue.h"
#include "platform/AppStorage.h"
#include "platform/KeyValueStore.h"

namespace game {

// ---- GameStatics ----

struct GameStatics::Snapshot {
  core::Rect stage;
  double fitInRatio;
  double mainMenuRatio;
  bool isNewVersion;
  vec::Stage* realStage;
  gpu::Renderer* renderer;
  gpu::Engine* gpuEngine;
  std::shared_ptr<SplashScreen> splashScreen;
  vec::Stage* ratingStage;
  std::shared_ptr<media::SoundLibrary> sounds;
  gpu::TexturePtr levelTexture;
  bool sunRaysShowing;

  static Snapshot take() {
    return {AssetsManager::stage(),    AssetsManager::fitInRatio,  AssetsManager::mainMenuRatio,
            SaveLoadData::IS_NEW_VERSION, AssetsManager::realStage, AssetsManager::renderer,
            MainProject::gpuEngine,    MainProject::splashScreen, RatingPromptWrapper::stage,
            SoundLoopInstance::sharedLibrary(), PuzzleArea::levelTexture, SunRays::showing};
  }

  void restore() const {
    AssetsManager::setStageDimations(stage.width, stage.height);
    AssetsManager::fitInRatio = fitInRatio;
    AssetsManager::mainMenuRatio = mainMenuRatio;
    SaveLoadData::IS_NEW_VERSION = isNewVersion;
    AssetsManager::realStage = realStage;
    AssetsManager::renderer = renderer;
    MainProject::gpuEngine = gpuEngine;
    MainProject::splashScreen = splashScreen;
    RatingPromptWrapper::stage = ratingStage;
    SoundLoopInstance::setLibrary(sounds);
    PuzzleArea::levelTexture = levelTexture;
    SunRays::showing = sunRaysShowing;
  }
};

GameStatics::GameStatics(const Values& values) : saved_(std::make_unique<Snapshot>(Snapshot::take())) {
  set(values);
}

GameStatics::GameStatics() : GameStatics(Values{}) {}

GameStatics::~GameStatics() { saved_->restore(); }

void GameStatics::set(const Values& values) {
  if (values.stage) AssetsManager::setStageDimations(values.stage->x, values.stage->y);
  if (values.fitInRatio) AssetsManager::fitInRatio = *values.fitInRatio;
  if (values.mainMenuRatio) AssetsManager::mainMenuRatio = *values.mainMenuRatio;
  if (values.isNewVersion) SaveLoadData::IS_NEW_VERSION = *values.isNewVersion;
  if (values.realStage) AssetsManager::realStage = *values.realStage;
  if (values.renderer) AssetsManager::renderer = *values.renderer;
  if (values.gpuEngine) MainProject::gpuEngine = *values.gpuEngine;
  if (values.sounds) SoundLoopInstance::setLibrary(*values.sounds);
  if (values.sunRaysShowing) SunRays::showing = *values.sunRaysShowing;
}

bool GameStatics::atLaunchState() {
  const Snapshot now = Snapshot::take();
  return now.stage == core::Rect{} && std::isnan(now.fitInRatio) && std::isnan(now.mainMenuRatio) &&
         !now.isNewVersion && !now.realStage && !now.renderer && !now.gpuEngine && !now.splashScreen &&
         !now.ratingStage && !now.sounds && !now.levelTexture && !now.sunRaysShowing && !AtlasLoader::loading();
}

// ---- GameHost ----

namespace {

// A fresh directory under the system's temporary directory.
std::filesystem::path freshDirectory() {
  static int serial = 0;
  std::string name = "mossbank-host-";
  name += std::to_string(::getpid());
  name += '-';
  name += std::to_string(++serial);
  const auto dir = std::filesystem::temp_directory_path() / name;
  std::error_code ignored;
  std::filesystem::remove_all(dir, ignored);
  std::filesystem::create_directories(dir);
  return dir;
}

// The packaged sounds on the audio device; none (silence) when no device opens.
std::shared_ptr<media::SoundLibrary> openSounds() {
  std::string error;
  auto backend = media::MixerSoundBackend::open(16, error);
  if (!backend) {
    std::fprintf(stderr, "mossbank: no sound: %s\n", error.c_str());
    return nullptr;
  }
  return std::make_shared<media::SoundLibrary>(plat::AppStorage::instance().assetsDirectory() / "sounds",
                                               std::move(backend));
}

plat::Window::Options windowOptions(const GameHost::Options& options) {
  plat::Window::Options w;
  w.title = options.title;
  w.width = options.deviceWidth;
  w.height = options.deviceHeight;
  w.fullscreenDesktop = options.fullscreen;
  return w;
}

std::shared_ptr<core::Clock> clockFor(bool virtualClock) {
  if (virtualClock) return std::make_shared<core::VirtualClock>();
  return std::make_shared<core::SystemClock>();
}

}  // namespace

GameHost::Environment::Environment(const Options& options) : headless(options.headless) {
  if (headless) {
    // Headless unless the environment asks for more.
    ::setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  core::Application& application = core::Application::instance();
  application.reset();
  if (options.arch) application.overrideCpuArchitecture(*options.arch);

  plat::AppStorage& storage = plat::AppStorage::instance();
  previousData = storage.dataDirectory();
  previousAssets = storage.assetsDirectory();
  if (options.dataDir) {
    dataDir = *options.dataDir;
  } else if (headless) {
    dataDir = freshDirectory();
    removeDataDir = true;
  } else {
    dataDir = storage.dataDirectory();
  }
  storage.setDataDirectory(dataDir);
  // The game's saved progress is this run's, not that of a run before it in the process.
  plat::KeyValueStore::local().reopenIn(dataDir);
  if (options.assetsDir) storage.setAssetsDirectory(*options.assetsDir);
}

GameHost::Environment::~Environment() {
  core::Application::instance().reset();
  plat::AppStorage& storage = plat::AppStorage::instance();
  storage.setDataDirectory(previousData);
  storage.setAssetsDirectory(previousAssets);
  if (removeDataDir) {
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
  }
}

GameHost::GameHost(const Options& options)
    : environment_(options),
      loop_(clockFor(options.headless || options.fixedStep)),
      juggler_(loop_),
      window_(windowOptions(options)),
      deviceSize_(window_.sizeInPixels()),
      engine_(window_, loop_, {0, 0, deviceSize_.x, deviceSize_.y}, deviceSize_.x, deviceSize_.y),
      classicStage_(std::make_shared<vec::Stage>(static_cast<int>(deviceSize_.x), static_cast<int>(deviceSize_.y))) {
  loop_.setFixedStep(options.fixedStep);
  // Frames that draw little are far quicker than the loading behind them.
  loop_.keepToRealTimeWhile([] { return media::WorkerQueue::anyWorking(); });
  engine_.setClearColor(options.clearColor);
  // The device's full screen: the desktop for a full-screen window, else the pretended device.
  const core::Point fullScreen = options.fullscreen ? plat::Window::desktopSize() : deviceSize_;
  classicStage_->setFullScreenSize(static_cast<int>(fullScreen.x), static_cast<int>(fullScreen.y));

  GameStatics::Values platform;
  platform.renderer = &engine_.renderer();
  platform.sounds = options.sounds ? options.sounds : options.headless ? nullptr : openSounds();
  statics_ = std::make_unique<GameStatics>(platform);
  if (options.asIfLaunched) {
    // As the entry does at launch and when the GPU tree starts.
    const core::Point device = MainProject::deviceSize(fullScreen, deviceSize_);
    const double w = std::trunc(device.x / MainProject::ASSETS_SCALED);
    const double h = std::trunc(device.y / MainProject::ASSETS_SCALED);
    engine_.renderer().setViewport({0, 0, MainProject::ASSETS_SCALED * w, MainProject::ASSETS_SCALED * h}, w, h);
    engine_.stage().setStageSize(w, h);
    statics_->set({.stage = core::Point{w, h}, .realStage = classicStage_.get(), .gpuEngine = &engine_});
    Key::initialize(*classicStage_);
  }
  statics_->set(options.statics);

  // Both displays see the pointer: the classic one as the mouse, the GPU tree as touches.
  pointer_ = window_.pointer.add([this](const plat::PointerEvent& e) {
    classicStage_->feedPointer(e);
    engine_.feedPointer(e);
  });
  core::Application& application = core::Application::instance();
  application.activated.add(this, [this] { classicStage_->activate.dispatch(); });
  application.deactivated.add(this, [this] { classicStage_->deactivate.dispatch(); });
  application.keyDown.add(this, [this](core::KeyEvent& e) { classicStage_->keyDown.dispatch(e.code); });
  application.keyUp.add(this, [this](core::KeyEvent& e) { classicStage_->keyUp.dispatch(e.code); });
  // The device services outlive a run; after the reset above they listen
  // again, behind the routing so that the classic stage still sees every key.
  MobileUtils::getInstance().listenToApplication();

  if (options.pumpEvents.value_or(!options.headless)) hooks_.push_back(loop_.addHook(core::Phase::Input, [this] { window_.pumpEvents(); }));
  classicStage_->setPaintGrain(gpu::Engine::overlayTileSize());
  paintOverlay_ = [this](const core::Rect& area, const media::Bitmap& pixels) {
    engine_.paintOverlay(classicStage_->stageWidth(), classicStage_->stageHeight(), area, pixels);
  };
  // After the per-frame event, before the GPU tree draws: the classic display above it.
  hooks_.push_back(loop_.addHook(core::Phase::Frame, [this] {
    // A new or lost overlay holds nothing yet: whatever shows is painted into it again.
    if (engine_.overlayNeedsRepaint()) classicStage_->repaintShown();
    classicStage_->render(paintOverlay_);
    engine_.showOverlay(classicStage_->shownAreas(),
                           classicStage_->surfaceAlpha());
  }));
  engine_.setOverlay(true);
}

GameHost::GameHost() : GameHost(Options{}) {}

GameHost::~GameHost() {
  for (core::HookId id : hooks_) loop_.removeHook(id);
  core::Application& application = core::Application::instance();
  application.activated.remove(this);
  application.deactivated.remove(this);
  application.keyDown.remove(this);
  application.keyUp.remove(this);
  window_.pointer.remove(pointer_);
  classicStage_->removeChildren();
  // A load or build this run started posts to its loop; it ends with the run.
  AtlasLoader::cancel();
  AssetsManager::getInstance().cancelBuilds();
  AssetsManager::getInstance().dropReadAhead();
  // Every static back as it was, the sounds going while the loop still exists.
  statics_.reset();
}

std::shared_ptr<MainProject> GameHost::launch() {
  auto entry = std::make_shared<MainProject>(engine_);
  classicStage_->addChild(entry);
  return entry;
}

void GameHost::frames(int n, double ms) { loop_.advanceFrames(n, ms); }

bool GameHost::framesUntil(const std::function<bool()>& done, int maxFrames) {
  // Frames alone are no budget for workers on a loaded or sanitized machine:
  // a run of cheap frames can pass in a few seconds while a build still
  // needs more, so the wait also lasts a minute of real time.
  constexpr auto kRealTime = std::chrono::seconds(60);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < maxFrames || std::chrono::steady_clock::now() - start < kRealTime; ++i) {
    if (done()) return true;
    frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

bool GameHost::writeFramePng(const std::filesystem::path& file, std::string* error) {
  return engine_.writeFramePng(file, error);
}

}  // namespace game
