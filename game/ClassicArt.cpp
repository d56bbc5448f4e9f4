#include "game/ClassicArt.h"

#include <stdexcept>

#include "platform/AppStorage.h"

namespace game {

vec::Library& ClassicArt::library() {
  static vec::Library art(plat::AppStorage::instance().assetsDirectory() / "art",
                          plat::AppStorage::instance().assetsDirectory() / "fonts");
  return art;
}

vec::MovieClipPtr ClassicArt::create(const std::string& symbol) {
  vec::MovieClipPtr clip = library().create(symbol);
  if (!clip) throw std::runtime_error("art " + symbol + ": " + library().error());
  return clip;
}

}  // namespace game
