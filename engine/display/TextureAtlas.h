#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/Texture.h"

namespace gpu {

// Named regions of one page texture, read from a TextureAtlas XML text:
// each SubTexture gives the region (x, y, width, height) under its name,
// and a frame (frameX, frameY, frameWidth, frameHeight) only when both
// frame sizes are above 0. Other attributes play no part.
class TextureAtlas {
 public:
  // Throws std::runtime_error for XML that cannot be read or has no
  // TextureAtlas root.
  TextureAtlas(TexturePtr page, std::string_view xml);
  // How far right and down the regions of an atlas XML text reach on their
  // page (0, 0 for none); the same errors as the constructor.
  static core::Point reach(std::string_view xml);

  // A new handle on the named region each time, so that releasing one
  // handle leaves the others usable; nullptr when the atlas has no such
  // name or was released.
  TexturePtr texture(const std::string& name) const;
  // Sorted names with a prefix (empty: all).
  std::vector<std::string> names(std::string_view prefix = {}) const;
  const TexturePtr& page() const { return page_; }
  // Releases the page, and with it every region handed out.
  void dispose();

 private:
  struct Entry {
    core::Rect region;
    std::optional<core::Rect> frame;
  };
  TexturePtr page_;
  std::map<std::string, Entry, std::less<>> regions_;
};

}  // namespace gpu
