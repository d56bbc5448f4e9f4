// A bitmap-font descriptor read, then texts laid out with it in boxes the
// game uses and in degenerate ones.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "display/BitmapFont.h"
#include "display/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  gpu::BitmapFontPtr font;
  try {
    font = gpu::BitmapFont::fromXml(nullptr, std::string_view(reinterpret_cast<const char*>(data), size));
  } catch (const std::runtime_error&) {
    return 0;  // refused with a reason
  }
  constexpr const char* texts[] = {
      "Level 12", "AVA Wy To", "The sheep ate the moss\non the bank,\n\nthen slept.",
      "unbreakablewordthatiswiderthanthebox", "it\xE2\x80\x99s \xE2\x80\x93 caf\xC3\xA9 \xF0\x9F\x90\x91 \xFF\xC3",
  };
  struct Box {
    double width, height;
  };
  constexpr Box boxes[] = {{1750, 400}, {200, 60}, {1, 1}, {0, 0}, {-5, -5}, {1e300, 1e300}};
  for (const char* text : texts)
    for (const Box& box : boxes)
      for (bool wrap : {true, false}) {
        gpu::TextStyle style;
        style.size = 48;
        style.wordWrap = wrap;
        gpu::layoutText(*font, text, box.width, box.height, style);
      }
  return 0;
}
