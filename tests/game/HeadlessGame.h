#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <chrono>
#include <thread>

#include "core/AppStorage.h"
#include "core/Application.h"
#include "core/Loop.h"
#include "core/Window.h"
#include "display/Engine.h"
#include "game/MainProject.h"
#include "game/assets/AssetsManager.h"
#include "tween/Juggler.h"
#include "vector/Stage.h"

// The platform as the app makes it, headless and on a virtual clock: a
// window of the device's size, the GPU tree and the classic stage, with
// packaged assets and a fresh data directory.
class HeadlessGame : public ::testing::Test {
 protected:
  static constexpr double kFrameMs = 1000.0 / 60.0;

  // stageDivisor: the logical stage is the device divided by it, as the game's is by ASSETS_SCALED.
  explicit HeadlessGame(int deviceWidth = 1024, int deviceHeight = 768, double stageDivisor = 1)
      : window(core::Window::Options{"game test", deviceWidth, deviceHeight, false}),
        engine(window, loop, {0, 0, double(deviceWidth), double(deviceHeight)},
               std::floor(deviceWidth / stageDivisor), std::floor(deviceHeight / stageDivisor)),
        classicStage(std::make_shared<vec::Stage>(deviceWidth, deviceHeight)) {}

  void SetUp() override {
    core::Application::instance().reset();
    dataDir = std::filesystem::temp_directory_path() /
              ("mossbank-game-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dataDir);
    core::AppStorage::instance().setDataDirectory(dataDir);
    core::AppStorage::instance().setAssetsDirectory(MOSSBANK_SOURCE_ASSETS);
  }

  void TearDown() override {
    classicStage->removeChildren();
    game::MainProject::splashScreen = nullptr;
    game::MainProject::gpuEngine = nullptr;
    game::AssetsManager::realStage = nullptr;
    game::AssetsManager::renderer = nullptr;
    core::Application::instance().reset();
    std::filesystem::remove_all(dataDir);
  }

  void frames(int n, double ms = kFrameMs) { loop.advanceFrames(n, ms); }

  // Steps frames until done() holds, giving the file workers real time
  // between them; false when it never held within the limit.
  template <class Done>
  bool framesUntil(Done done, int maxFrames = 3000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  // The entry on the classic stage, as the platform launches it.
  std::shared_ptr<game::MainProject> launch() {
    auto entry = std::make_shared<game::MainProject>(engine);
    classicStage->addChild(entry);
    return entry;
  }

  core::Loop loop{std::make_shared<core::VirtualClock>()};
  tween::Juggler juggler{loop};
  core::Window window;
  gpu::Engine engine;
  std::shared_ptr<vec::Stage> classicStage;
  std::filesystem::path dataDir;
};
