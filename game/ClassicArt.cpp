/*
 * Opens the art library on first use, with its art and font directories, and makes each new
 * instance through it.
 */
#include "game/ClassicArt.h"

#include "platform/AppStorage.h"

namespace game {

vec::Library& ClassicArt::library() {
  static vec::Library art(plat::AppStorage::instance().assetsDirectory() / "art",
                          plat::AppStorage::instance().assetsDirectory() / "fonts");
  return art;
}

vec::MovieClipPtr ClassicArt::create(const std::string& symbol) { return library().require(symbol); }

}  // namespace game
