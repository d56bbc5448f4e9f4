/*
 * Reads atlas XML into a map of named regions and makes textures for them on request. The
 * constructor and reach() share the parsing helpers, so they read regions and report errors alike;
 * reach() needs no page, so the extent can be known before one is made.
 */
#include "display/TextureAtlas.h"

#include <pugixml.hpp>

#include <cmath>
#include <stdexcept>

namespace gpu {

namespace {

// The returned node is only a handle into doc, so the caller must keep doc alive while using it.
pugi::xml_node parseRoot(pugi::xml_document& doc, std::string_view xml) {
  const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) throw std::runtime_error(std::string("atlas XML: ") + parsed.description());
  const pugi::xml_node root = doc.child("TextureAtlas");
  if (!root) throw std::runtime_error("atlas XML: no TextureAtlas root");
  return root;
}

core::Rect regionOf(const pugi::xml_node& s) {
  // A missing attribute reads as 0.
  return {s.attribute("x").as_double(), s.attribute("y").as_double(), s.attribute("width").as_double(),
          s.attribute("height").as_double()};
}

}  // namespace

TextureAtlas::TextureAtlas(TexturePtr page, std::string_view xml) : page_(std::move(page)) {
  if (!page_) throw std::invalid_argument("atlas of no page");
  pugi::xml_document doc;
  const pugi::xml_node root = parseRoot(doc, xml);
  for (const pugi::xml_node s : root.children("SubTexture")) {
    const core::Rect region = regionOf(s);
    const double fw = s.attribute("frameWidth").as_double(), fh = s.attribute("frameHeight").as_double();
    std::optional<core::Rect> frame;
    if (fw > 0 && fh > 0) frame = core::Rect{s.attribute("frameX").as_double(), s.attribute("frameY").as_double(), fw, fh};
    // When a name occurs twice, the later entry replaces the earlier one.
    regions_[s.attribute("name").as_string()] = Entry{region, frame};
  }
}

core::Point TextureAtlas::reach(std::string_view xml) {
  pugi::xml_document doc;
  core::Point far{0, 0};
  for (const pugi::xml_node s : parseRoot(doc, xml).children("SubTexture")) {
    const core::Rect region = regionOf(s);
    // Each axis is taken separately: regions ending at (64, 32) and (48, 100) reach (64, 100).
    far = {std::fmax(far.x, region.right()), std::fmax(far.y, region.bottom())};
  }
  return far;
}

TexturePtr TextureAtlas::texture(const std::string& name) const {
  const auto found = regions_.find(name);
  // The page may also have been released directly, with the names still in the map.
  if (found == regions_.end() || page_->disposed()) return nullptr;
  return Texture::region(page_, found->second.region, found->second.frame);
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
  std::vector<std::string> out;
  for (const auto& [name, entry] : regions_)
    if (name.starts_with(prefix)) out.push_back(name);
  return out;
}

void TextureAtlas::dispose() {
  page_->dispose();
  // With the names gone, names() comes back empty as well.
  regions_.clear();
}

}  // namespace gpu
