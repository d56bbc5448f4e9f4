#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/Clock.h"
#include "display/BitmapFont.h"
#include "display/Engine.h"
#include "display/Image.h"
#include "game/assets/AssetsManager.h"
#include "game/host/GameHost.h"
#include "media/FileBytes.h"
#include "media/ImageFile.h"

// A device of the given size with the game's GPU tree at the logical stage
// (half the device), a virtual clock, and the packaged play-view set built
// and registered, as a visit of the gameplay screen finds them. Throws
// std::runtime_error when the set or a picture cannot be had. Tests and
// benchmarks share it.
class PlayViewRig {
 public:
  static constexpr double kFrameMs = game::GameHost::kFrameMs;

  PlayViewRig(int deviceWidth, int deviceHeight)
      : host({.deviceWidth = deviceWidth,
              .deviceHeight = deviceHeight,
              .assetsDir = MOSSBANK_SOURCE_ASSETS,
              .asIfLaunched = true}),
        engine(host.engine()) {
    auto& assets = game::AssetsManager::getInstance();
    for (auto step : {&game::AssetsManager::generateMainMenu, &game::AssetsManager::generatePlayView}) {
      std::optional<std::string> built;
      (assets.*step)([&built](const std::string& error) { built = error; });
      if (!host.framesUntil([&built] { return built.has_value(); }) || !built->empty())
        throw std::runtime_error("an atlas set was not built: " + built.value_or("it never finished"));
    }
    bool registered = false;
    assets.generatePlayViewTexture([&registered] { registered = true; });
    if (!host.framesUntil([&registered] { return registered; }))
      throw std::runtime_error("the play-view set never registered");
  }

  ~PlayViewRig() { game::AssetsManager::getInstance().deleteGamePlayAtlases(); }

  void frames(int n) { host.frames(n, kFrameMs); }
  // The virtual clock the host's loop runs on.
  core::VirtualClock& clock() { return static_cast<core::VirtualClock&>(host.loop().clock()); }

  // Registers a packaged bitmap font under the face its descriptor names, as the start-up does.
  void registerFont(const std::string& picture, const std::string& descriptor) {
    const std::filesystem::path assets = MOSSBANK_SOURCE_ASSETS;
    const auto page = media::loadImageFile(assets / picture);
    std::string error;
    const auto xml = media::readFileBytes(assets / descriptor, error);
    if (!page || !xml) throw std::runtime_error("font " + picture + ": " + page.error + error);
    gpu::registerBitmapFont(gpu::BitmapFont::fromXml(
        gpu::Texture::fromBitmap(engine.renderer(), page.bitmap),
        std::string_view(reinterpret_cast<const char*>(xml->data()), xml->size())));
  }
  void registerFonts() {
    registerFont("fonts/allgemeineBitmap.png", "fonts/AllgemeineXml.xml");
    registerFont("fonts/myriadpro.png", "fonts/myriadpro.xml");
  }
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

  game::GameHost host;
  gpu::Engine& engine;
};
