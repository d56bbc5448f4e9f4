/*
 * Finds textures, coverage masks and atlas positions by name in textureAssociate_, and derives the
 * design's fit from the stage size. An entry can lack its atlas, canvas or positions: getTexture
 * throws without an atlas, while the other two lookups answer with null or an empty rectangle.
 * Several names can share one atlas page.
 */
#include "game/assets/AssetsManager.h"

#include <algorithm>
#include <stdexcept>

#include "game/ClassicArt.h"
#include "game/utils/MobileUtils.h"
#include "game/utils/SaveLoadData.h"

namespace game {

AssetsManager& AssetsManager::getInstance() {
  // Built on the first call, which is also when the four services are obtained.
  static AssetsManager instance(Services{SaveLoadData::getInstance(), MobileUtils::getInstance(),
                                         plat::AppStorage::instance(), ClassicArt::library()});
  return instance;
}

AssetsManager::AssetsManager(Services services) : services_(services) {}

gpu::Renderer& AssetsManager::uploadRenderer() {
  if (!renderer) throw std::logic_error("AssetsManager::renderer is not set");
  return *renderer;
}

void AssetsManager::setStageDimations(double width, double height) { stage_ = {0, 0, width, height}; }

double AssetsManager::fitInRatioForStage() {
  // The smaller ratio lets the whole design fit: 1.5 across and 1.2 down give 1.2, with width to
  // spare.
  return std::min(stage_.width / DESIGN_WIDTH, stage_.height / DESIGN_HEIGHT);
}

std::string AssetsManager::failureText(const std::string& name, const TextureAssociateEntry& entry) const {
  std::string form = entry.tmp ? "tmp" : "{atlas: null";
  // A tmp entry is described by that word alone, without its canvas and positions.
  if (!entry.tmp) {
    form += entry.canvas ? ", canvas: " + std::to_string(entry.canvas->width()) + "x" +
                               std::to_string(entry.canvas->height())
                         : ", canvas: null";
    form += entry.positions ? ", positions: " + std::to_string(entry.positions->size()) : ", positions: null";
    form += "}";
  }
  return "textureAssociate[" + name + "].atlas is null " + form + "==> atlas canvas positions==>null";
}

gpu::TexturePtr AssetsManager::getTexture(const std::string& name) const {
  const auto it = textureAssociate_.find(name);
  if (it == textureAssociate_.end()) throw std::runtime_error("textureAssociate[" + name + "]  is null");
  if (!it->second.atlas) throw std::runtime_error(failureText(name, it->second));
  // The atlas knows its pictures by a suffixed name, so "hero" is asked for as "hero_00000", while
  // positions is searched with the plain name.
  return it->second.atlas->texture(name + "_00000");
}

media::CoverageMaskPtr AssetsManager::getAtlasImageByTextureName(const std::string& name) const {
  const auto it = textureAssociate_.find(name);
  return it == textureAssociate_.end() ? nullptr : it->second.canvas;
}

// An unknown name, an entry without positions and a name not placed in them all give the same
// empty rectangle.
core::Rect AssetsManager::getTextureInAtlasBounds(const std::string& name) const {
  const auto it = textureAssociate_.find(name);
  if (it == textureAssociate_.end() || !it->second.positions) return {};
  const auto place = it->second.positions->find(name);
  return place == it->second.positions->end() ? core::Rect{} : place->second;
}

void AssetsManager::deleteAtlasesByTextureNames(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const auto it = textureAssociate_.find(name);
    if (it == textureAssociate_.end()) continue;
    TextureAssociateEntry& entry = it->second;
    // The later names of a page find it released already and only lose their entry.
    if (entry.atlas && !entry.atlas->page()->disposed()) entry.atlas->dispose();
    // entry refers to the element removed here, so the erase has to come last.
    textureAssociate_.erase(it);
  }
}

}  // namespace game
