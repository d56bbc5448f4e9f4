/*
 * Makes bitmaps from text and from other bitmaps, and works out sizes and scales for them. Text
 * goes through a temporary field in a sprite that Cloner rasterises, scaling draws through a
 * temporary display bitmap, and cropping copies pixels directly. The functions share no state and
 * can be called in any order.
 */
#include "game/utils/BitmapUtils.h"

#include <algorithm>

#include "game/utils/Cloner.h"
#include "vector/Bitmap.h"
#include "vector/Draw.h"
#include "vector/Sprite.h"
#include "vector/TextField.h"

namespace game {

media::BitmapPtr BitmapUtils::getBitmapText(const std::string& text, const std::string& font, double size,
                                            uint32_t color, int glow, uint32_t glowColor) {
  auto field = std::make_shared<vec::TextField>();
  field->setMultiline(true);
  field->setWordWrap(false);
  field->setAutoSize(vec::TextField::AutoSize::Left);
  field->setTextFormat(vec::TextFormat{.font = font, .size = size, .color = color});
  field->setText(text);
  // The one number drives both opacity and spread: a glow of 3 gives alpha 3 and a blur of 6 each
  // way. Zero or less sets no filter.
  if (glow > 0) {
    field->setFilters({vec::GlowFilter{.color = glowColor,
                                       .alpha = static_cast<double>(glow),
                                       .blurX = 2.0 * glow,
                                       .blurY = 2.0 * glow,
                                       .strength = 10,
                                       .quality = 2}});
  }
  // The field is moved down inside a holder because Cloner ignores the position of the object it
  // is given but applies those of its children. Set on a field drawn directly, this offset would
  // be lost.
  field->setY(TEXT_ROOM_ABOVE);
  auto holder = std::make_shared<vec::Sprite>();
  holder->addChild(field);
  // The room above is added to the height again, since the holder's height measures its content
  // and not the gap over it: a field 20 high gives 20 + 60 + 30 = 110 rows.
  return Cloner::cloneBitmap3(*holder, true, 0, true, holder->width() + 6,
                              holder->height() + TEXT_ROOM_ABOVE + TEXT_ROOM_BELOW);
}

media::BitmapPtr BitmapUtils::getCroppedBitmap(const media::Bitmap& source, double x, double y, double width,
                                               double height) {
  auto cropped = std::make_shared<media::Bitmap>(width, height, true, 0);
  cropped->copyPixels(source, core::Rect{x, y, width, height}, core::Point{0, 0});
  return cropped;
}

media::BitmapPtr BitmapUtils::getScaledBitmap(const media::Bitmap& source, double scale) {
  auto scaled = std::make_shared<media::Bitmap>(source.width() * scale, source.height() * scale, true, 0);
  // Drawing takes a display object, so the pixels are wrapped in one. The matrix then does the
  // scaling, and the target's edges cut off what a dropped fraction leaves over.
  const vec::Bitmap shown(std::make_shared<media::Bitmap>(source), false);
  const core::Matrix scaling = core::Matrix::scaling(scale, scale);
  vec::draw(*scaled, shown, &scaling, nullptr, false);
  return scaled;
}

core::Rect BitmapUtils::getScaledRect(const core::Rect& rectangle, double scale) {
  return core::Rect{rectangle.x, rectangle.y, rectangle.width * scale, rectangle.height * scale};
}

media::BitmapPtr BitmapUtils::getEmptyBitmap(double width, double height) {
  // The top byte of the fill is the alpha, here 0, so the white does not show.
  return std::make_shared<media::Bitmap>(width, height, true, 0xFFFFFF);
}

vec::TextFieldPtr BitmapUtils::cloneTextField(const vec::TextField& source) {
  auto copy = std::make_shared<vec::TextField>();
  copy->setTextFormat(source.textFormat());
  // The classic display draws every field with the same anti-aliasing: nothing to copy for it.
  copy->setText(source.text());
  // The size is the box the source has now; its auto-size setting is not carried over.
  copy->setFieldSize(source.width(), source.height());
  return copy;
}

double BitmapUtils::getScaleFactor(double width, double height, double targetWidth, double targetHeight,
                                   const std::string& mode, double horizontalInset, double verticalInset) {
  // The larger ratio covers the whole target and may overflow it: 100 x 50 into 200 x 200 has
  // ratios 2 and 4, so 4 is taken and the result is 400 x 200.
  if (mode == FULL_FIT_AND_EXPANDING) return std::max(targetWidth / width, targetHeight / height);
  if (mode == FULL_FIT_HORIZONTAL_AND_EXPAND_VERTICAL) return targetWidth / width;
  if (mode == FULL_FIT_VERTICAL_AND_EXPAND_HORIZONTAL) return targetHeight / height;
  // The smaller ratio keeps both sides within the target. An inset is the total taken off a side,
  // not an amount per edge: with insets of 20 the same case gives min(1.8, 3.6) = 1.8. The other
  // modes ignore the insets.
  if (mode == FULL_FIT_INSIDE)
    return std::min((targetWidth - horizontalInset) / width, (targetHeight - verticalInset) / height);
  return 1;
}

}  // namespace game
