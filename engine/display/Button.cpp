/*
 * Builds the button from two child objects and turns raw touches into one `triggered` signal. The
 * press is remembered by touch id, and only the end of that same touch can trigger. Setup calls
 * merely pass through to the label.
 */
#include "display/Button.h"

#include "display/Touch.h"

namespace gpu {

Button::Button(TexturePtr face, std::string label)
    : face_(std::make_shared<Image>(std::move(face))),
      label_(std::make_shared<TextField>(face_->texture()->width(), face_->texture()->height(), std::move(label))) {
  Sprite::addChild(face_);
  Sprite::addChild(label_);
  addTouchListener(this, [this](const TouchEvent& e) { onTouch(e); });
}

Button::~Button() = default;

void Button::setLabelFont(std::string font, double size, uint32_t rgb) {
  label_->setFont(std::move(font));
  label_->setFontSize(size);
  label_->setColor(rgb);
}

void Button::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Forgetting the press keeps a touch begun before disabling from triggering if the button is
  // enabled again before it ends.
  if (!enabled) pressedTouch_ = -1;
}

void Button::onTouch(const TouchEvent& event) {
  if (!enabled_) return;
  for (const Touch& t : event.touches) {
    if (t.phase == TouchPhase::Began) {
      // The newest press wins: an earlier one may have been dropped (the
      // touch switch) and its end will never come.
      pressedTouch_ = t.id;
    } else if (t.phase == TouchPhase::Ended && t.id == pressedTouch_) {
      pressedTouch_ = -1;
      // Global space, to match t.global. A button spanning x 100 to 150 takes releases from 80 to
      // 170.
      const Rect b = bounds(nullptr);
      const Rect area{b.x - releaseSlack, b.y - releaseSlack, b.width + 2 * releaseSlack, b.height + 2 * releaseSlack};
      if (area.contains(t.global)) triggered.dispatch();
    }
  }
}

void Button::dispose() {
  triggered.removeAll();
  Sprite::dispose();
}

}  // namespace gpu
