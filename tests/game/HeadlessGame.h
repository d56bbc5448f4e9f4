#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "game/MainProject.h"
#include "game/assets/AssetsManager.h"
#include "game/host/GameHost.h"

// A gtest fixture over game::GameHost in its headless mode: the platform as
// the app makes it, on a virtual clock, with an offscreen window of the
// device's size, the GPU tree and the classic stage, the packaged assets and
// a fresh data directory. The members below name the host's parts; every
// static is put back when the test ends.
class HeadlessGame : public ::testing::Test {
 protected:
  static constexpr double kFrameMs = game::GameHost::kFrameMs;

  explicit HeadlessGame(int deviceWidth = 1024, int deviceHeight = 768)
      : HeadlessGame(game::GameHost::Options{.deviceWidth = deviceWidth, .deviceHeight = deviceHeight}) {}
  explicit HeadlessGame(game::GameHost::Options options)
      : host(packaged(std::move(options))),
        loop(host.loop()),
        juggler(host.juggler()),
        window(host.window()),
        engine(host.engine()),
        classicStage(host.classicStage()),
        dataDir(host.dataDir()) {}

  static game::GameHost::Options packaged(game::GameHost::Options options) {
    options.assetsDir = MOSSBANK_SOURCE_ASSETS;
    return options;
  }

  void frames(int n, double ms = kFrameMs) { host.frames(n, ms); }

  // Steps frames until done() holds, giving the file workers real time
  // between them; false when it never held within the limit.
  template <class Done>
  bool framesUntil(Done done, int maxFrames = 3000) {
    return host.framesUntil(done, maxFrames);
  }

  // The entry on the classic stage, as the platform launches it.
  std::shared_ptr<game::MainProject> launch() { return host.launch(); }

  game::GameHost host;
  core::Loop& loop;
  tween::Juggler& juggler;
  plat::Window& window;
  gpu::Engine& engine;
  const std::shared_ptr<vec::Stage>& classicStage;
  const std::filesystem::path& dataDir;
};
