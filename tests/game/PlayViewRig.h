#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include <unistd.h>

#include "core/AppStorage.h"
#include "core/Application.h"
#include "core/Loop.h"
#include "core/Window.h"
#include "display/Engine.h"
#include "display/Image.h"
#include "game/assets/AssetsManager.h"
#include "media/ImageFile.h"
#include "tween/Juggler.h"

// A device of the given size with the game's GPU tree at the logical stage
// (half the device), a virtual clock, and the packaged play-view set built
// and registered, as a visit of the gameplay screen finds them. Throws
// std::runtime_error when the set or a picture cannot be had. Tests and
// benchmarks share it.
class PlayViewRig {
 public:
  static constexpr double kFrameMs = 1000.0 / 60.0;

  PlayViewRig(int deviceWidth, int deviceHeight)
      : dataDir_(std::filesystem::temp_directory_path() /
                 ("mossbank-playview-" + std::to_string(::getpid()) + "-" + std::to_string(deviceWidth))),
        window(core::Window::Options{"play view", deviceWidth, deviceHeight, false}),
        engine(window, loop, {0, 0, double(deviceWidth), double(deviceHeight)}, deviceWidth / 2, deviceHeight / 2) {
    std::filesystem::remove_all(dataDir_);
    core::AppStorage::instance().setDataDirectory(dataDir_);
    core::AppStorage::instance().setAssetsDirectory(MOSSBANK_SOURCE_ASSETS);
    engine.setClearColor(0x7EC8E3);
    game::AssetsManager::setStageDimations(deviceWidth / 2, deviceHeight / 2);
    game::AssetsManager::renderer = &engine.renderer();
    auto& assets = game::AssetsManager::getInstance();
    assets.generateMainMenu();
    assets.generatePlayView();
    bool registered = false;
    assets.generatePlayViewTexture([&registered] { registered = true; });
    for (int turn = 0; turn < 3000 && !registered; ++turn) {
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (!registered) throw std::runtime_error("the play-view set never registered");
  }

  ~PlayViewRig() {
    game::AssetsManager::getInstance().deleteGamePlayAtlases();
    game::AssetsManager::renderer = nullptr;
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
  }

  void frames(int n) { loop.advanceFrames(n, kFrameMs); }
  gpu::Stage& stage() { return engine.stage(); }
  double fit() const { return game::AssetsManager::fitInRatio; }

  // The level's packaged picture in the picture frame, as the pieces show it when solved.
  gpu::ImagePtr levelPicture(int level) {
    const auto file = std::filesystem::path(MOSSBANK_SOURCE_ASSETS) / "images" / (std::to_string(level) + ".jpg");
    auto decoded = media::loadImageFile(file);
    if (!decoded.bitmap) throw std::runtime_error("no picture " + file.string() + ": " + decoded.error);
    auto picture = std::make_shared<gpu::Image>(gpu::Texture::fromBitmap(engine.renderer(), decoded.bitmap));
    const core::Rect& stage = game::AssetsManager::stage();
    picture->setWidth(1761 * fit());
    picture->setHeight(1321 * fit());
    picture->setX((stage.width - picture->width()) / 2);
    picture->setY((stage.height - 130 * fit() - picture->height()) / 2);
    return picture;
  }

 private:
  std::filesystem::path dataDir_;

 public:
  core::Loop loop{std::make_shared<core::VirtualClock>()};
  tween::Juggler juggler{loop};
  core::Window window;
  gpu::Engine engine;
};
