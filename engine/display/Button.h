#pragma once

#include <cstdint>
#include <string>

#include "core/Signal.h"
#include "display/Image.h"
#include "display/Sprite.h"
#include "display/TextField.h"

namespace gpu {

// A texture face with an optional bitmap-font label centred on it.
// `triggered` fires when a touch that began on the button ends over it
// (within releaseSlack units of its bounds). A disabled button ignores
// touches. There is no built-in press feedback.
class Button : public Sprite {
 public:
  static constexpr double releaseSlack = 20;

  explicit Button(TexturePtr face, std::string label = {});
  ~Button() override;

  const std::string& text() const { return label_->text(); }
  void setText(std::string text) { label_->setText(std::move(text)); }
  void setLabelFont(std::string font, double size, uint32_t rgb);

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);

  core::Signal<> triggered;

  void dispose() override;

 private:
  void onTouch(const TouchEvent& event);

  ImagePtr face_;
  TextFieldPtr label_;
  bool enabled_ = true;
  int pressedTouch_ = -1;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace gpu
