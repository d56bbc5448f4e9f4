#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TempDir.h"
#include "display/Renderer.h"
#include "game/assets/AssetsManager.h"
#include "game/host/GameHost.h"
#include "platform/AppStorage.h"
#include "platform/Window.h"
#include "vector/Shape.h"

// stem followed by the number (written so as not to trip GCC 12's -Wrestrict on "x" + std::string).
inline std::string numbered(const std::string& stem, long number) {
  std::string name = stem;
  name += std::to_string(number);
  return name;
}

// Plain boxes registered in the game's texture registry under the names a
// test needs, on a hidden window's renderer; unregistered again at the end.
class RegisteredTextures {
 public:
  struct Box {
    std::string name;
    double width, height;
  };

  explicit RegisteredTextures(const std::vector<Box>& boxes)
      : window_(plat::Window::Options{"textures", 64, 64, false}), renderer_(window_.sdlWindow()) {
    // The registry's own store opens under the data directory; keep it out of the home directory.
    plat::AppStorage::instance().setDataDirectory(dataDir_.path());
    std::vector<vec::DisplayObjectPtr> items;
    for (const Box& box : boxes) {
      auto shape = std::make_shared<vec::Shape>();
      shape->setName(box.name);
      shape->graphics().beginFill(0x336699);
      shape->graphics().drawRect(0, 0, box.width, box.height);
      shape->graphics().endFill();
      items.push_back(shape);
      names_.push_back(box.name);
    }
    game::AssetsManager::getInstance().addGraphics(std::move(items));
  }

  ~RegisteredTextures() {
    game::AssetsManager::getInstance().deleteAtlasesByTextureNames(names_);
  }

  gpu::Renderer& renderer() { return renderer_; }

 private:
  const TempDir dataDir_;
  plat::Window window_;
  gpu::Renderer renderer_;
  game::GameStatics statics_{{.renderer = &renderer_}};
  std::vector<std::string> names_;
};
