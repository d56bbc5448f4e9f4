#pragma once

#include <cstdint>
#include <string>

#include "media/Bitmap.h"

namespace game {

// One rasterised frame while a page is assembled: its bitmap, the names the
// description gives it, and its place on the canvas.
class TextureItem {
 public:
  TextureItem(media::BitmapPtr graphic, std::string textureName, std::string frameName, int32_t frameX = 0,
              int32_t frameY = 0, int32_t frameWidth = 0, int32_t frameHeight = 0)
      : graphic(std::move(graphic)),
        textureName(std::move(textureName)),
        frameName(std::move(frameName)),
        frameX(frameX),
        frameY(frameY),
        frameWidth(frameWidth),
        frameHeight(frameHeight),
        width(this->graphic ? this->graphic->width() : 0),
        height(this->graphic ? this->graphic->height() : 0) {}

  media::BitmapPtr graphic;
  std::string textureName;
  std::string frameName;  // "" when the frame has no label of its own
  int32_t frameX, frameY, frameWidth, frameHeight;
  // The size of graphic, kept after it is released.
  int width, height;
  int x = 0, y = 0;
};

}  // namespace game
